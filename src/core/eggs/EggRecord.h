#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Record.h"
#include "core/growth/FormStage.h"

namespace core {

/// A fainted partner or a captured monster, waiting for a nest or hatching in one.
struct EggRecord {
    static constexpr int NoNest = -1;

    std::string memberId;
    FormStage highestStage = FormStage::Sprout;
    bool isGod = false;
    std::int64_t durationTicks = 0;
    int nestIndex = NoNest;
    bool captured = false;
    int level = 1;
    std::int64_t hatchUtcTicks = 0;  // Means nothing until the egg has a nest.

    bool InNest() const { return nestIndex >= 0; }

    RECORD_FIELDS(memberId, highestStage, isGod, durationTicks, nestIndex, captured, level, hatchUtcTicks)
};

/// The player's record and the hatchery share each egg, so a timer that the server corrects in one shows in the other.
using Egg = std::shared_ptr<EggRecord>;

}  // namespace core
