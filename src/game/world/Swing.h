#pragma once

#include <cmath>

#include "engine/platform/Time.h"

namespace game {

/// A sine wave over game time, from -1 to 1. `rate` is in radians a second.
inline float Swing(float rate, float phase = 0.f) {
    return static_cast<float>(std::sin(rate * engine::Time::Now() + phase));
}

}  // namespace game
