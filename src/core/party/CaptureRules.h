#pragma once

#include <algorithm>
#include <cmath>

namespace core {

/// The odds of a capture: better the weaker the monster, worse for each level it has above the tamer.
struct CaptureRules {
    static constexpr float Min = 0.05f;
    static constexpr float Max = 0.95f;
    /// Between one capture's start and the next, in game time.
    static constexpr int CooldownSeconds = 6;

    static float Chance(float hp01, int wildLevel, int tamerLevel) {
        const auto weakness = static_cast<float>(std::pow(double{1 - std::clamp(hp01, 0.f, 1.f)}, 1.2));
        const float levelsAbove = std::max(0.f, static_cast<float>(wildLevel) - static_cast<float>(tamerLevel));
        return std::clamp(weakness * 0.75f + 0.15f - 0.05f * levelsAbove, Min, Max);
    }

    static bool Roll(float hp01, int wildLevel, int tamerLevel, double random01) {
        return random01 < Chance(hp01, wildLevel, tamerLevel);
    }
};

}  // namespace core
