#pragma once

#include <functional>

#include "base/Ticks.h"

namespace engine {

/// The date and time of day: the machine's, unless a test gives it another source.
class WallClock {
public:
    using Source = std::function<base::Ticks()>;

    static base::Ticks UtcNow() { return source(); }
    static void Use(Source clock) { source = std::move(clock); }

private:
    static inline Source source = base::SystemUtcNow;
};

}  // namespace engine
