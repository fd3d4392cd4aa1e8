#pragma once

#include <algorithm>

#include "base/Record.h"
#include "base/Ticks.h"

namespace server {

/// Holds something to one time per interval in the long run, while letting a backlog through at once.
struct Pace {
    struct Limit {
        base::Ticks interval;
        int burst;
    };

    /// For what the game lets a player do once in `gameSeconds` at most: the server's clock and the game's may
    /// differ by up to a second, and the network may bunch `burst` together.
    static constexpr Limit GameLimit(double gameSeconds, int burst) {
        constexpr double ClockGraceSeconds = 1;
        return {std::chrono::duration_cast<base::Ticks>(std::chrono::duration<double>(gameSeconds - ClockGraceSeconds)),
                burst};
    }

    std::int64_t busyUntil = 0;

    bool TryTake(Limit limit, base::Ticks now) {
        const base::Ticks until = std::max(base::Ticks(busyUntil), now) + limit.interval;
        if (until - now > limit.interval * limit.burst) return false;
        busyUntil = until.count();
        return true;
    }

    RECORD_FIELDS(busyUntil)
};

}  // namespace server
