/*
 * Hands requests to the page and brings its callbacks back to the C++ callers by number. Start
 * asks the page for a number and files the caller's events under it in one map; the page then
 * calls the two exported functions with that number. An entry lives until the page reports the
 * end, which removes it, and a number that is not in the map is ignored.
 */
#include "net/web/PageFetch.h"

#include <map>

#include "base/web/PageImport.h"
#include "net/NetworkFailure.h"

namespace net::PageFetch {
/// What the page gives the module.
namespace imports {

PAGE_IMPORT("fetch", "start")
int Start(const char* url, int urlBytes, const char* body, int bodyBytes, int hasBody, const char* token,
          int tokenBytes, double timeoutMilliseconds, double mostBytes);
PAGE_IMPORT("fetch", "cancel") void Cancel(int request);
PAGE_IMPORT("fetch", "take") void Take(int request, char* body);

}  // namespace imports

namespace {

/// The ways a request can end without an answer, as the page numbers them.
enum class Failure { None, Unreachable, TimedOut, TooLarge, Cancelled, NotWebAddress };

std::map<int, PageFetchEvents>& Open() {
    static std::map<int, PageFetchEvents> open;
    return open;
}

// The same words as the desktop's: sign-in tells a wrong password from a dead network by the message.
std::string_view Describe(Failure failure) {
    switch (failure) {
        case Failure::TimedOut: return "The request timed out";
        case Failure::TooLarge: return "The answer is too large";
        case Failure::Cancelled: return "The request was cancelled";
        case Failure::NotWebAddress: return "The address is not a web address";
        default: return "The server cannot be reached";
    }
}

}  // namespace

int Start(const PageFetchRequest& request, PageFetchEvents events) {
    // An empty body and no body look alike as bytes, so hasBody tells the page which it is.
    const std::string body = request.body.value_or("");
    const int started = imports::Start(
        request.url.data(), static_cast<int>(request.url.size()), body.data(), static_cast<int>(body.size()),
        request.body ? 1 : 0, request.bearerToken.data(), static_cast<int>(request.bearerToken.size()),
        static_cast<double>(request.timeout.count()), static_cast<double>(request.mostBytes));
    // The entry is filed only once the page has given the number, so an event raised inside
    // imports::Start would find nothing and be lost.
    Open().emplace(started, std::move(events));
    return started;
}

void Cancel(int request) {
    // The entry stays here; it goes when the page reports the end through PageFetchDone.
    if (Open().contains(request)) imports::Cancel(request);
}

int InFlight() {
    return static_cast<int>(Open().size());
}

PAGE_EXPORT("tirvast_fetch_progress") void PageFetchProgress(int request, double received, double expected) {
    const auto open = Open().find(request);
    if (open != Open().end() && open->second.progress) {
        open->second.progress(static_cast<std::int64_t>(received), static_cast<std::int64_t>(expected));
    }
}

/// The page holds the body until it is taken here.
PAGE_EXPORT("tirvast_fetch_done") void PageFetchDone(int request, int status, int bodyBytes, int failure) {
    const auto open = Open().find(request);
    if (open == Open().end()) return;
    // The events leave the map before done runs, so done may start another request, InFlight no
    // longer counts this one, and a second end for the number does nothing. done is called
    // untested, so it must be set.
    const PageFetchEvents events = std::move(open->second);
    Open().erase(open);
    if (failure != static_cast<int>(Failure::None)) {
        return events.done(
            std::unexpected(base::Error{std::string(Describe(static_cast<Failure>(failure))), NetworkFailure}));
    }
    PageFetchAnswer answer{.status = status, .body = std::string(static_cast<std::size_t>(bodyBytes), '\0')};
    imports::Take(request, answer.body.data());
    events.done(std::move(answer));
}

}  // namespace net::PageFetch
