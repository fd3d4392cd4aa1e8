#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Result.h"

namespace net {

/// A GET, or a POST of JSON when it has a body, through the page's own fetch.
struct PageFetchRequest {
    std::string url;
    std::optional<std::string> body;
    std::string bearerToken;
    std::chrono::milliseconds timeout{0};  // Zero: for as long as bytes keep coming.
    std::int64_t mostBytes = 8 << 20;
};

struct PageFetchAnswer {
    int status = 0;
    std::string body;
};

struct PageFetchEvents {
    /// As bytes come; `expected` is 0 until the server has told.
    std::function<void(std::int64_t received, std::int64_t expected)> progress;
    /// Once and last, with the answer whatever its status; errors are for requests that had none.
    std::function<void(base::Result<PageFetchAnswer>)> done;
};

/// Requests in flight in the page. Their events come on the main thread between frames.
namespace PageFetch {

/// A number to cancel it by.
int Start(const PageFetchRequest& request, PageFetchEvents events);
/// Ends it with a cancellation, unless it has ended.
void Cancel(int request);
/// Those still waiting for their end.
int InFlight();

}  // namespace PageFetch

}  // namespace net
