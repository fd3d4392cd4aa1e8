/*
 * Decides what a boss win pays and books it. `Lookup` gives the wins and day from which `For`
 * picks a tier, and `Settle` pays that reward and books the win through `Record`. The reward
 * carries its tier, so payment and booking agree. Saves without boss records are read through the
 * older `stats.bosses` and `bossDay`, which are taken as the first boss's.
 */
#include "core/quests/BossRewards.h"

#include "base/Lists.h"
#include "core/items/Inventory.h"

namespace core {
namespace {

constexpr std::chrono::hours ThaiTimeAheadOfUtc{7};

using RewardsByTier = std::array<BossReward, 3>;

// Rows stand in the order of `BossTier`, as `For` indexes by its value. An id other than
// `Pyroclast` gets the first boss's table.
const RewardsByTier& RewardsOf(std::string_view bossId) {
    using enum BossTier;
    static const RewardsByTier spermCell = {{
        {6'000, 3'000, {{"charm_storm_feather", 1}, {"hatch_catalyst", 2}, {"bow_leaf_wind", 1}}, First},
        {1'000, 400, {{"incubator_warmth", 2}}, Daily},
        {100, 0, {}, Repeat},
    }};
    static const RewardsByTier pyroclast = {{
        {40'000,
         8'000,
         {{"charm_storm_feather", 2},
          {"hatch_catalyst", 5},
          {"incubator_warmth", 5},
          {"sword_eternal_light", 1},
          {"armor_royal_violet", 1}},
         First},
        {5'000, 1'000, {{"hatch_catalyst", 1}, {"incubator_warmth", 3}}, Daily},
        {400, 0, {}, Repeat},
    }};
    return bossId == BossRewards::Pyroclast ? pyroclast : spermCell;
}

BossRecord& OwnRecord(SaveData& save, std::string_view bossId) {
    BossRecord* found = base::Find(save.bossRecords, bossId, &BossRecord::id);
    return found ? *found : save.bossRecords.emplace_back(BossRewards::Lookup(save, bossId));
}

}  // namespace

// 16:59 UTC on 1 January 1970 is day 0, and 17:00, midnight in Thailand, is day 1.
int BossRewards::ThaiDay(base::Ticks utc) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(utc - base::UnixEpoch + ThaiTimeAheadOfUtc).count());
}

BossRecord BossRewards::Lookup(const SaveData& save, std::string_view bossId) {
    if (const BossRecord* record = base::Find(save.bossRecords, bossId, &BossRecord::id)) return *record;
    if (bossId == SpermCell) return {std::string(bossId), save.stats.bosses, save.bossDay};
    return {std::string(bossId)};
}

BossReward BossRewards::For(std::string_view bossId, int wins, int bossDay, int today) {
    // No wins gives First whatever the day. With 2 wins and day 100, today 101 gives Daily and
    // today 100 gives Repeat.
    const BossTier tier = wins <= 0 ? BossTier::First : bossDay != today ? BossTier::Daily : BossTier::Repeat;
    return RewardsOf(bossId)[static_cast<std::size_t>(tier)];
}

void BossRewards::Record(SaveData& save, std::string_view bossId, BossTier tier, int today) {
    // Without a record of its own, wins over another boss would later be read as wins over the first.
    OwnRecord(save, SpermCell);

    // Taken only now, since the append above may move the records of the vector.
    BossRecord& record = OwnRecord(save, bossId);
    record.wins = base::SaturatingAdd(record.wins, 1);
    if (tier != BossTier::Repeat) record.day = today;
}

void BossRewards::Settle(SaveData& save, Inventory& inventory, std::string_view bossId, const BossReward& reward,
                         int today) {
    save.purse.Add(reward.gold);
    for (const ItemStack& item : reward.items) inventory.Add(item.id, item.count);
    // Must come before `stats.bosses` is raised: for the first boss, an old save with 3 there gets
    // a record of 3 wins, then 4. Raised first, it would end at 5.
    Record(save, bossId, reward.tier, today);
    save.stats.bosses = base::SaturatingAdd(save.stats.bosses, 1);
    if (bossId == SpermCell && reward.tier != BossTier::Repeat) save.bossDay = today;
}

}  // namespace core
