#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace server {

/// An HTTP answer, whose body is either in memory or streamed from an open file.
struct Response {
    int status = 200;
    std::string_view contentType = "application/json";
    std::string body;
    std::unique_ptr<std::ifstream> file;
    std::uint64_t fileBytes = 0;
    std::string_view contentEncoding;  // Of the file, when it was stored compressed.
    std::string entityTag;             // Of the file, for a cache to ask whether it still holds.
    std::string_view securityPolicy;   // For a file that a browser shows.
    std::string location;              // Where a redirection leads.
    std::string livePlayer;            // When set, the connection becomes this player's WebSocket instead.
};

/// An error for the caller to read, with one of `net::ErrorCodes`.
std::unexpected<base::Error> Refuse(const char* code, std::string message);

/// Tells the caller of an error. One without a code is the server's own trouble: it is logged and not shown.
Response ErrorResponse(const base::Error& error);

}  // namespace server
