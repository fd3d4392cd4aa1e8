/*
 * Posts a script call as JSON to a path that ends in the script's name: "jump" goes to
 * "/v1/script/jump".
 */
#include "net/ScriptCall.h"

#include "base/Json.h"

namespace net {

std::string ScriptCall::Body() const {
    return base::JsonText({{"action", action}, {"payload", payload}, {"batchId", batchId}});
}

base::Task<std::string> CallScript(const Accounts& accounts, std::string_view script, const ScriptCall& call) {
    return accounts.Call(fmt::format("{}{}", Routes::Scripts, script), call.Body());
}

}  // namespace net
