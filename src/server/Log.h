#pragma once

#include <string_view>

// The server's log, on standard error. Tokens, passwords and the bodies of requests never go into it.
namespace server {

void LogInfo(std::string_view line);
void LogError(std::string_view line);

}  // namespace server
