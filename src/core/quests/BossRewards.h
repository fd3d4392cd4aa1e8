#pragma once

#include <string>
#include <vector>

#include "base/Ticks.h"
#include "core/save/SaveData.h"

namespace core {

class Inventory;

enum class BossTier { First, Daily, Repeat };

struct BossReward {
    int gold = 0;
    int exp = 0;
    std::vector<ItemStack> items;
    BossTier tier = BossTier::Repeat;
};

/// What a win over a boss pays: most for the first, some for the first of each day, little for the rest.
struct BossRewards {
    static constexpr std::string_view SpermCell = "sperm_cell";
    static constexpr std::string_view Pyroclast = "pyroclast";
    static constexpr int MinFightSeconds = 25;

    /// Whole days since 1970 in Thai time, by which everything daily turns over.
    static int ThaiDay(base::Ticks utc);

    static BossRecord Lookup(const SaveData& save, std::string_view bossId);
    static BossReward For(std::string_view bossId, int wins, int bossDay, int today);
    static void Record(SaveData& save, std::string_view bossId, BossTier tier, int today);

    /// Pays the coins and items, and records and counts the win. The EXP is the caller's to grant and announce.
    static void Settle(SaveData& save, Inventory& inventory, std::string_view bossId, const BossReward& reward,
                       int today);
};

}  // namespace core
