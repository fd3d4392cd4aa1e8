#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace core {

struct GachaReward {
    std::string kind;  // "costume", "item", "gold" or "gems"
    std::string id;    // With "gold": the accessory that it stands in for, if any.
    int count = 0;

    RECORD_FIELDS(kind, id, count)
};

/// The prizes of one pull in the order drawn, and the pity counter after it.
struct GachaResult {
    std::string banner;
    int pity = 0;
    std::vector<GachaReward> results;

    RECORD_FIELDS(banner, pity, results)
};

}  // namespace core
