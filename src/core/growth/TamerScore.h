#pragma once

#include <cstdint>

#include "core/growth/LevelRules.h"

namespace core {

/// A tamer's score on the level board: the level times 1000, plus the thousandths of the way to the next.
struct TamerScore {
    static constexpr std::int64_t PerLevel = 1000;

    static constexpr std::int64_t Of(int level, int exp) {
        return level * PerLevel + exp * PerLevel / LevelRules::TamerExpToNext(level);
    }
    static constexpr int LevelOf(std::int64_t score) { return static_cast<int>(score / PerLevel); }
};

}  // namespace core
