#pragma once

#include <algorithm>
#include <cstdint>

#include "base/Numbers.h"
#include "core/growth/FormStage.h"

namespace core {

/// The curves of the tamer's level and of each partner's level and bond.
struct LevelRules {
    static constexpr int TamerMaxLevel = 300;
    static constexpr int MaxLevelGap = 15;
    static constexpr int MonsterAboveTamer = 5;
    static constexpr int MaxBondLevel = 10;
    static constexpr int LevelsPerStage = 15;
    static constexpr int HighestPartnerLevel = 75;

    static constexpr int ExpToNext(int level) { return base::SaturateToInt(8LL * std::max(1, level) + 20); }

    static constexpr int TamerExpToNext(int level) {
        const std::int64_t tier = (std::max(1, level) - 1) / 10;
        return base::SaturateToInt((12 * tier + 140) * tier + 100);
    }

    static constexpr int BondPointsToNext(int bondLevel) {
        return base::SaturateToInt(15LL * std::max(0, bondLevel) + 30);
    }

    static constexpr int UnlockLevel(FormStage stage) {
        const bool evolved = stage > FormStage::Sprout && stage <= FormStage::Ascended;
        return evolved ? LevelsPerStage * static_cast<int>(stage) : 1;
    }

    /// One level short of the first stage that is not released.
    static constexpr int LevelCap(FormStage highestReleased) {
        if (highestReleased < FormStage::Sprout || highestReleased >= FormStage::Ascended) return HighestPartnerLevel;
        return LevelsPerStage * (static_cast<int>(highestReleased) + 1) - 1;
    }

    static constexpr bool ExpAllowed(int ownLevel, int enemyLevel) {
        const std::int64_t gap = std::int64_t{ownLevel} - enemyLevel;
        return gap >= -MaxLevelGap && gap <= MaxLevelGap;
    }

    static constexpr float StatMultiplier(int level) { return 1 + 0.06f * static_cast<float>(std::max(1, level) - 1); }

    /// Adds `amount` to `exp` and spends it on levels up to `cap`, where what is left is dropped. Returns the levels
    /// gained.
    static constexpr int Climb(int& level, int& exp, int amount, int cap, int (*costToNext)(int)) {
        if (amount <= 0 || level >= cap) return 0;
        int gained = 0;
        for (exp = base::SaturatingAdd(exp, amount); level < cap && exp >= costToNext(level); ++gained) {
            exp -= costToNext(level++);
        }
        if (level >= cap) exp = 0;
        return gained;
    }
};

}  // namespace core
