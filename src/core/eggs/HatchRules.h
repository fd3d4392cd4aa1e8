#pragma once

#include "base/Ticks.h"
#include "core/growth/LevelRules.h"

namespace core {

/// How long an egg takes, and what a captured one costs to hatch.
struct HatchRules {
    static constexpr int MaxBondLevel = LevelRules::MaxBondLevel;
    static constexpr int CaptureHatchMinutes = 30;
    static constexpr int HatchFeeBase = 100;
    static constexpr int HatchFeePerLevel = 20;

    /// Longer for a higher form, shorter for a closer bond.
    static base::Ticks HatchDuration(FormStage highestUnlocked, bool isGod, int bondLevelAtFaint);

    static constexpr int HatchFee(int wildLevel) {
        return base::SaturateToInt(HatchFeeBase + std::int64_t{HatchFeePerLevel} * std::max(1, wildLevel));
    }
};

}  // namespace core
