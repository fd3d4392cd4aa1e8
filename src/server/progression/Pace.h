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
