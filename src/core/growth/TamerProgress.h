#pragma once

#include "base/Record.h"
#include "core/growth/LevelRules.h"

namespace core {

/// The tamer's level, and the EXP towards the next.
struct TamerProgress {
    int level = 1;
    int exp = 0;

    /// Returns the levels gained.
    int AddExp(int amount) {
        return LevelRules::Climb(level, exp, amount, LevelRules::TamerMaxLevel, LevelRules::TamerExpToNext);
    }

    RECORD_FIELDS(level, exp)
};

}  // namespace core
