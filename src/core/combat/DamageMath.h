#pragma once

#include <algorithm>

#include "base/Numbers.h"

namespace core {

/// The damage of one hit. A defense of 100 halves it.
struct DamageMath {
    static constexpr double VarianceLow = 0.95;
    static constexpr double VarianceHigh = 1.05;

    /// `roll` is a uniform number from 0 to 1.
    static int Compute(int attack, int defense, double power, double multiplier, double roll) {
        if (attack < 1 || !(power > 0) || !(multiplier > 0)) return 0;
        const double mitigation = 100 / (std::max(0, defense) + 100.);
        const double variance = std::clamp(roll, 0., 1.) * (VarianceHigh - VarianceLow) + VarianceLow;
        return std::max(1, base::RoundHalfAway(variance * (attack * power * mitigation * multiplier)));
    }
};

}  // namespace core
