#pragma once

#include <algorithm>

#include "core/careers/CareerCatalog.h"

namespace core {

/// Career curves and perks. A perk takes the player's level in its career: 0 when that is not learned.
struct CareerRules {
    static constexpr int ExpToNext(int level) { return 25 * std::max(1, level) + 40; }

    /// Each this many tamer levels allow one more career level.
    static constexpr int TamerLevelsPerLevel = 4;

    static constexpr int LevelCap(int tamerLevel) {
        return std::min(CareerCatalog::MaxLevel, std::max(0, tamerLevel) / TamerLevelsPerLevel + 1);
    }

    static constexpr int LearnCost(int careersAlreadyLearned) {
        return careersAlreadyLearned <= 0 ? CareerCatalog::FirstCareerCost : CareerCatalog::NextCareerCost;
    }

    static constexpr double CheerEnergyFactor(int harmonist) { return harmonist >= 1 ? 1.1 : 1; }
    static constexpr double SupportCooldownFactor(int harmonist) {
        return harmonist >= 8 ? 0.8 : harmonist >= 5 ? 0.9 : 1;
    }

    static constexpr double CaptureBonus(int bondcatcher) {
        return bondcatcher >= 7 ? 0.06 : bondcatcher >= 3 ? 0.03 : 0;
    }
    static constexpr double CaptureSpFactor(int bondcatcher) { return bondcatcher >= 5 ? 0.8 : 1; }

    static constexpr double WarmthFraction(int nestkeeper) {
        return nestkeeper >= 7 ? 0.65 : nestkeeper >= 1 ? 0.55 : 0.5;
    }
    static constexpr double HatchTimeFactor(int nestkeeper) {
        return nestkeeper >= 5 ? 0.9 : nestkeeper >= 3 ? 0.95 : 1;
    }
};

}  // namespace core
