#include "server/progression/Spoils.h"

#include "base/Lists.h"
#include "core/items/GearDrops.h"
#include "core/tables/SpawnerKind.h"

namespace server {

using core::GearDrops;
using core::SpawnerKind;

void Spoils::AddKill(const SpawnerKind& kind, int tamerLevelBefore, int tamerLevelAfter) {
    if (gold.size() >= Backlog) gold.erase(gold.begin());
    gold.push_back(kind.gold);
    for (const core::LootEntry& entry : kind.loot) Allow(entry.itemId);

    killsTowardsGear = std::min(killsTowardsGear + 1, Backlog);
    const auto setBefore = GearDrops::SetFor(GearDrops::CreditedLevel(kind.level, tamerLevelBefore));
    const auto setAfter = GearDrops::SetFor(GearDrops::CreditedLevel(kind.level, tamerLevelAfter));
    if (setBefore) Allow(*setBefore);
    if (setAfter && setAfter != setBefore) Allow(*setAfter);
}

bool Spoils::TakeGold(int amount) {
    // Coins come in the order of their kills, so taking the oldest that fits never robs a later one.
    const auto kill = std::ranges::find_if(gold, [&](int value) {
        return amount >= SpawnerKind::Coins(value, SpawnerKind::LeastGoldFactor) &&
               amount <= SpawnerKind::Coins(value, SpawnerKind::MostGoldFactor);
    });
    if (kill == gold.end()) return false;
    gold.erase(kill);
    return true;
}

bool Spoils::TakeItem(std::string_view itemId) {
    return Take(itemId) || TakeGear(itemId);
}

void Spoils::Allow(std::string_view drop) {
    int& count = drops[std::string(drop)];
    count = std::min(count + 1, Backlog);
}

bool Spoils::Take(std::string_view drop) {
    const auto allowed = drops.find(drop);
    if (allowed == drops.end()) return false;
    if (--allowed->second <= 0) drops.erase(allowed);
    return true;
}

bool Spoils::TakeGear(std::string_view itemId) {
    // One piece may be had on credit: the game's own count of kills runs on across characters.
    if (killsTowardsGear <= 0) return false;
    const std::string_view set = itemId.substr(0, itemId.find('_'));
    if (!base::Contains(GearDrops::Set(set), itemId) || !Take(set)) return false;
    killsTowardsGear -= GearDrops::MinKillsBetween;
    return true;
}

}  // namespace server
