/*
 * Brings a record from outside into the ranges that the tables and level rules allow, dropping
 * list entries and clamping numbers in place. RepairRecord settles the gender and the tamer's
 * level first, because later steps take their bounds from them. Goods come before preferences,
 * which look up held items, and partners before eggs, which look up owned and active members.
 * Where a bound is looked up by an element's id, the list is filtered first so that the lookup
 * finds something.
 */
#include "server/progression/RecordRepair.h"

#include <set>

#include "base/Lists.h"
#include "core/TirvastInfo.h"
#include "core/boot/NameRules.h"
#include "core/careers/CareerRules.h"
#include "core/eggs/HatchRules.h"
#include "core/gacha/GachaRules.h"
#include "core/gacha/Wardrobe.h"
#include "core/items/ItemIds.h"
#include "core/party/Team.h"
#include "core/quests/BossRewards.h"
#include "core/quests/QuestCatalog.h"
#include "server/progression/events/EventNumbers.h"

namespace server {
namespace {

using core::LevelRules;
using core::SaveData;
using core::Tables;

constexpr int MostGold = 1'000'000;
constexpr int MostGems = 5'000;
constexpr int MostOfOneItem = 999;
constexpr int MostNests = 50;
constexpr int MostDeeds = 1'000'000;
constexpr std::size_t MostQuickSlots = 16;

// The bounds are converted to the value's own type, so an int 0 and a 64-bit tick count can bound
// the same field. std::clamp is undefined when the lower bound exceeds the upper, so a computed
// upper bound must not fall below the lower one.
void Limit(auto& value, auto least, auto most) {
    value = std::clamp<std::remove_reference_t<decltype(value)>>(value, least, most);
}

/// Keeps the first element of each id that `isKnown` accepts.
template <class List, class Key = std::identity>
void KeepKnown(List& list, auto isKnown, Key key = {}) {
    std::set<std::string> seen;
    std::erase_if(list, [&](const auto& element) {
        const std::string& id = std::invoke(key, element);
        return !isKnown(id) || !seen.insert(id).second;
    });
}

void RepairGoods(SaveData& save, const Tables& tables) {
    Limit(save.purse.gold, 0, MostGold);
    Limit(save.purse.gems, 0, MostGems);
    save.bagCapacity = core::BagRules::DefaultCapacity;

    // Empty stacks must go before the other two steps. A stack of 0 ahead of a stack of 5 of the
    // same item would otherwise be the one that is kept, and the clamp would then raise it to 1.
    std::erase_if(save.items, [](const core::ItemStack& stack) { return stack.count <= 0; });
    KeepKnown(save.items, [&](const auto& id) { return tables.items.Get(id); }, &core::ItemStack::id);
    for (core::ItemStack& stack : save.items) Limit(stack.count, 1, MostOfOneItem);

    // Costumes are kept only if they belong to the banner for the save's gender, so the gender
    // must be settled by now.
    const core::GachaBanner& banner = core::GachaRules::ForGender(save.gender);
    KeepKnown(save.ownedCostumes, [&](const auto& id) { return base::Contains(banner.costumes, id); });
    KeepKnown(save.gachaPity, core::GachaRules::Find, &core::GachaCounter::banner);
    for (core::GachaCounter& counter : save.gachaPity) {
        Limit(counter.pulls, 0, MostDeeds);
        // Bounded by the pulls just clamped: pulls of -3 become 0, and a pity of 4 then becomes 0
        // too.
        Limit(counter.pity, 0, counter.pulls);
    }
}

void RepairPartners(SaveData& save, const Tables& tables) {
    const auto isOwned = [&](const auto& id) { return base::Contains(save.ownedMembers, id); };
    KeepKnown(save.ownedMembers, [&](const auto& id) { return tables.FindPartner(id); });
    KeepKnown(save.storedMembers, isOwned);
    // If every owned member is in storage, all are taken out again. The upper limit of the team is
    // left to Player::Normalise.
    if (core::Team::Size(save) == 0) save.storedMembers.clear();

    KeepKnown(save.monsters, isOwned, &core::MonsterProgress::memberId);
    for (core::MonsterProgress& partner : save.monsters) {
        // The level is clamped before the experience, whose bound depends on it. Experience ends
        // one short of the next level, so no partner is left with a level-up pending. The bond
        // below follows the same order.
        Limit(partner.level, 1, tables.LevelCapFor(partner.memberId, save.tamer.level));
        Limit(partner.exp, 0, LevelRules::ExpToNext(partner.level) - 1);
        Limit(partner.bondLevel, 0, LevelRules::MaxBondLevel);
        Limit(partner.bondExp, 0, LevelRules::BondPointsToNext(partner.bondLevel) - 1);
        Limit(partner.highestUnlocked, core::FormStage::Sprout, tables.ReleasedStage(partner.memberId));
    }
}

void RepairEggs(SaveData& save, const Tables& tables, base::Ticks now) {
    std::erase_if(save.eggs, [&](const core::Egg& egg) {
        // An egg that was not captured needs its species on the team. A captured one needs a wild
        // species that the player does not own yet.
        if (!egg->captured) return !core::Team::Has(save, egg->memberId);
        return base::Contains(save.ownedMembers, egg->memberId) || !tables.FindWild(egg->memberId);
    });
    KeepKnown(save.eggs, [&](const auto& id) { return tables.FindPartner(id); }, &core::EggRecord::memberId);

    Limit(save.nestSlots, 1, MostNests);
    std::set<int> nestsTaken;
    for (const core::Egg& egg : save.eggs) {
        egg->isGod = false;
        Limit(egg->highestStage, core::FormStage::Sprout, tables.ReleasedStage(egg->memberId));
        Limit(egg->level, 1, LevelRules::HighestPartnerLevel);
        Limit(egg->durationTicks, 0, core::HatchRules::HatchDuration(egg->highestStage, false, 0).count());
        // Uses the duration clamped just above: with 100 ticks left of it at tick 1,000, the egg
        // hatches at 1,100 at the latest.
        Limit(egg->hatchUtcTicks, 0, now.count() + egg->durationTicks);
        // The order of the tests matters, since only an egg in a nest that exists may mark it as
        // taken. Of two eggs in one nest the first keeps it, and the other stays in the record
        // without a nest.
        const bool ownsNest =
            egg->InNest() && egg->nestIndex < save.nestSlots && nestsTaken.insert(egg->nestIndex).second;
        if (!ownsNest) egg->nestIndex = core::EggRecord::NoNest;
    }
}

void RepairDeeds(SaveData& save) {
    save.stats.VisitFields([](auto&... counters) { (Limit(counters, 0, MostDeeds), ...); });

    KeepKnown(save.quests, core::QuestCatalog::Get, &core::QuestProgress::id);
    // Get is dereferenced unchecked, which holds because unknown quests were removed on the line
    // before.
    for (core::QuestProgress& quest : save.quests) Limit(quest.progress, 0, core::QuestCatalog::Get(quest.id)->target);

    const auto isBoss = [](const auto& id) {
        return id == core::BossRewards::SpermCell || id == core::BossRewards::Pyroclast;
    };
    KeepKnown(save.bossRecords, isBoss, &core::BossRecord::id);
    for (core::BossRecord& record : save.bossRecords) Limit(record.wins, 0, MostDeeds);

    KeepKnown(save.careers, core::CareerCatalog::Get, &core::CareerProgress::id);
    for (core::CareerProgress& career : save.careers) {
        Limit(career.level, 1, core::CareerRules::LevelCap(save.tamer.level));
        Limit(career.exp, 0, core::CareerRules::ExpToNext(career.level) - 1);
    }
}

}  // namespace

void RepairRecord(SaveData& save, const Tables& tables, base::Ticks now) {
    if (save.gender != "male") save.gender = "female";
    save.playerName = core::NameRules::Validate(save.playerName) ? "" : core::NameRules::Clean(save.playerName);
    Limit(save.lastSeenUtcTicks, 0, now.count());
    Limit(save.tamer.level, 1, LevelRules::TamerMaxLevel);
    Limit(save.tamer.exp, 0, LevelRules::TamerExpToNext(save.tamer.level) - 1);

    RepairGoods(save, tables);
    RepairPartners(save, tables);
    RepairEggs(save, tables, now);
    RepairDeeds(save);
    RepairPreferences(save, tables);
}

void RepairPreferences(SaveData& save, const Tables& tables) {
    if (!core::Wardrobe::MayWear(save, save.equippedCostume)) save.equippedCostume.clear();
    if (!IsResumeScene(save.lastScene)) save.lastScene.clear();
    // One coordinate out of range discards the whole position, since the rest would name a
    // different place.
    const bool placed = Within(save.lastX, WorldReach) && Within(save.lastY, WorldReach) &&
                        Within(save.lastZ, WorldReach) && Within(save.lastYaw, FullTurn);
    if (!placed) {
        save.hasLastPos = false;
        save.lastX = save.lastY = save.lastZ = save.lastYaw = 0;
    }

    // A slot keeps its item when the last one is used up, and the bar starts with items that a tamer may not have yet.
    save.quickItems.resize(std::min(save.quickItems.size(), MostQuickSlots));
    // An unfit id is blanked and not erased, so the slots after it keep their places.
    for (std::string& id : save.quickItems) {
        if (!base::Contains(core::ItemIds::Consumables, id)) id.clear();
    }

    const auto isHeld = [&](const std::string& id) { return base::Contains(save.items, id, &core::ItemStack::id); };
    KeepKnown(save.lockedItems, isHeld);
    std::set<std::string> slotsTaken;
    std::erase_if(save.equippedItems, [&](const std::string& id) {
        const core::ItemDefinition* item = tables.items.Get(id);
        const bool wearable = item && item->IsEquipment() && isHeld(id);
        // A slot counts as taken only by an item that can be worn and is held, so an unfit entry
        // does not push out a good one after it.
        return !wearable || !slotsTaken.insert(item->equipSlot).second;
    });
}

bool IsResumeScene(std::string_view scene) {
    return scene.empty() || base::Contains(core::TirvastInfo::WorldScenes, scene);
}

}  // namespace server
