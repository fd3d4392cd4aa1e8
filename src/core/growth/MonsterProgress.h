#pragma once

#include <string>

#include "base/Record.h"
#include "core/growth/LevelRules.h"

namespace core {

/// How far one partner has grown.
struct MonsterProgress {
    std::string memberId;
    int level = 1;
    int exp = 0;
    int bondLevel = 0;
    int bondExp = 0;
    FormStage highestUnlocked = FormStage::Sprout;

    /// Returns the levels gained.
    int AddExp(int amount, int levelCap) {
        return LevelRules::Climb(level, exp, amount, levelCap, LevelRules::ExpToNext);
    }

    /// Returns the bond levels gained.
    int AddBond(int points) {
        return LevelRules::Climb(bondLevel, bondExp, points, LevelRules::MaxBondLevel, LevelRules::BondPointsToNext);
    }

    /// Whether Bloom was unlocked just now.
    bool TryUnlockByLevel(FormStage highestReleased) {
        if (highestReleased <= FormStage::Sprout || highestUnlocked != FormStage::Sprout) return false;
        if (level < LevelRules::UnlockLevel(FormStage::Bloom)) return false;
        highestUnlocked = FormStage::Bloom;
        return true;
    }

    /// A partner that became an egg is reborn at the first level of its highest form, with no bond.
    void ApplySoftDeath() {
        bondLevel = bondExp = exp = 0;
        level = LevelRules::UnlockLevel(highestUnlocked);
    }

    RECORD_FIELDS(memberId, level, exp, bondLevel, bondExp, highestUnlocked)
};

}  // namespace core
