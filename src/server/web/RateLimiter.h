#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/Clock.h"

namespace server {

/// Allows each key a number of tries in a window that opens with its first. For any thread.
class RateLimiter {
public:
    RateLimiter(int mostTries, base::Ticks window, Clock clock);

    /// Counts a try; false when there have been too many.
    bool Allow(const std::string& key);

private:
    struct Window {
        base::Ticks end{};
        int tries = 0;
    };

    const int mostTries;
    const base::Ticks window;
    const Clock clock;

    std::mutex mutex;
    std::unordered_map<std::string, Window> windows;
    base::Ticks nextSweep{};
};

}  // namespace server
