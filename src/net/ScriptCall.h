#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Task.h"
#include "net/Accounts.h"

namespace net {

/// One call of a script on the server.
struct ScriptCall {
    std::string action;
    std::string payload;  // A JSON object, which travels as text.
    std::int64_t batchId = 0;

    /// As it is posted.
    std::string Body() const;
};

/// Runs the script for the signed-in player, and gives its answer as text.
base::Task<std::string> CallScript(const Accounts& accounts, std::string_view script, const ScriptCall& call);

}  // namespace net
