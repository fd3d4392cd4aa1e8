#pragma once

#include <fmt/chrono.h>

#include "engine/platform/WallClock.h"

namespace game {

/// The device's date and time in its own zone, to be formatted.
inline std::tm LocalTime() {
    return fmt::localtime(std::time_t{base::UnixMilliseconds(engine::WallClock::UtcNow()) / 1000});
}

}  // namespace game
