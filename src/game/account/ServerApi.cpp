/*
 * Sends one named action with its JSON payload to the server script and turns the reply text into
 * a response. CallAsync signs in first, adds the session's id to the payload and then parses the
 * reply; a failure at any of these steps comes back as an error, not as a response.
 */
#include "game/account/ServerApi.h"

#include "base/Guid.h"
#include "base/JsonRecord.h"
#include "base/Text.h"
#include "game/account/CloudSync.h"
#include "net/ScriptCall.h"

namespace game::ServerApi {
namespace {

struct Session {
    std::string id = base::NewGuid();
};

}  // namespace

const std::string& SessionId() {
    return Service<Session>().id;
}

std::string WithSession(std::string_view payloadJson) {
    const std::string payload(payloadJson.empty() ? "{}" : base::Trim(payloadJson));
    // Text that does not open an object goes out unchanged, as it has no brace to put the key
    // after.
    if (!payload.starts_with('{')) return payload;
    const std::string rest(base::Trim(std::string_view(payload).substr(1)));
    // `{"a":1}` becomes `{"_sid":"...","a":1}`. An empty object gets no comma, which would make
    // the JSON invalid.
    return fmt::format(R"({{"_sid":"{}"{}{})", SessionId(), rest.starts_with('}') ? "" : ",", rest);
}

Task<core::ServerResponse> CallAsync(std::string action, std::string payloadJson, std::int64_t batchId) {
    if (const auto ready = co_await CloudSync::InitAsync(); !ready) {
        base::Error why = ready.error();
        if (why.message.empty()) why.message = "sign-in failed";
        co_return std::unexpected(std::move(why));
    }

    const auto text =
        co_await net::CallScript(CloudSync::Accounts(), Script, {action, WithSession(payloadJson), batchId});
    if (text && text->empty()) co_return base::Fail("empty reply");
    auto response = text ? base::FromJsonText<core::ServerResponse>(*text) : base::Fail(text);
    if (!response) Log::Warning("[Tirvast] Server call '{}' failed: {}", action, response.error().message);
    co_return response;
}

}  // namespace game::ServerApi
