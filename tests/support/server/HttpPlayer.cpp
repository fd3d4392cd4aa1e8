/*
 * Plays a guest through plain blocking HTTP requests. The constructor signs in and keeps the
 * token, which TryCall sends with each script call beside the session; Call turns a failure into
 * an exception, and CreateCharacter builds on that.
 */
#include "support/server/HttpPlayer.h"

#include "net/Answers.h"
#include "net/ScriptCall.h"
#include "support/server/Must.h"

namespace test {

HttpPlayer::HttpPlayer(std::string address) : site(std::move(address)) {
    const base::Json admission =
        Must(net::ObjectIn(net::GetAndWait({.url = site + "/v1/auth/anonymous", .body = "{}"})));
    id = admission["playerId"];
    token = admission["token"];
}

base::Result<base::Json> HttpPlayer::TryCall(const std::string& action, base::Json payload,
                                             std::int64_t batchId) const {
    payload["_sid"] = session;
    // The payload travels as JSON text inside the call, so the session has to be added before
    // this.
    const net::ScriptCall call{action, base::JsonText(payload), batchId};
    return net::ObjectIn(
        net::GetAndWait({.url = site + "/v1/script/tirvast", .body = call.Body(), .bearerToken = token}));
}

base::Json HttpPlayer::Call(const std::string& action, base::Json payload, std::int64_t batchId) const {
    return Must(TryCall(action, std::move(payload), batchId));
}

void HttpPlayer::CreateCharacter(const std::string& name) const {
    Call("load");
    const base::Json answer = Call("newCharacter", {{"gender", "female"}, {"name", name}}, 1);
    // A refusal can come in a successful HTTP answer, which Call lets through, so the script's own
    // verdict is checked too.
    if (answer["ok"] != true) throw std::runtime_error(base::JsonText(answer));
}

}  // namespace test
