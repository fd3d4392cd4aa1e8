/*
 * Counts tries per key in fixed windows, all under one mutex, and drops ended windows at most once
 * per window length.
 */
#include "server/web/RateLimiter.h"

namespace server {

RateLimiter::RateLimiter(int mostTries, base::Ticks window, Clock clock)
    : mostTries(mostTries), window(window), clock(std::move(clock)) {}

bool RateLimiter::Allow(const std::string& key) {
    const base::Ticks now = clock();
    const std::scoped_lock lock(mutex);
    if (now >= nextSweep) {
        std::erase_if(windows, [&](const auto& entry) { return now >= entry.second.end; });
        nextSweep = now + window;
    }
    Window& current = windows[key];
    if (now >= current.end) current = {.end = now + window};
    // With three tries allowed, the fourth is refused and leaves the window's end alone.
    if (current.tries == mostTries) return false;
    ++current.tries;
    return true;
}

}  // namespace server
