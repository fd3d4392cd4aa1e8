/*
 * Turns an error into an HTTP answer, with the status looked up by its code and the message and
 * code written as JSON.
 */
#include "server/web/Response.h"

#include "base/Json.h"
#include "net/Protocol.h"
#include "server/Log.h"

namespace server {
namespace {

using namespace net::ErrorCodes;

const std::map<std::string_view, int> statusOfCode{
    {InvalidParameters, 400}, {Unauthorized, 401}, {WrongCredentials, 403}, {OtherSite, 403},   {NotFound, 404},
    {AlreadyLinked, 409},     {TooLarge, 413},     {RateLimited, 429},      {Unavailable, 503},
};

}  // namespace

std::unexpected<base::Error> Refuse(const char* code, std::string message) {
    return std::unexpected(base::Error{std::move(message), code});
}

Response ErrorResponse(const base::Error& error) {
    const auto status = statusOfCode.find(error.code);
    // A code outside the table gets its message logged and a general text sent instead.
    // `Unavailable` is in the table, so the function calls itself only once.
    if (status == statusOfCode.end()) {
        LogError(error.message);
        return ErrorResponse({"The server cannot do that right now", Unavailable});
    }
    return {.status = status->second, .body = base::JsonText({{"error", error.message}, {"code", error.code}})};
}

}  // namespace server
