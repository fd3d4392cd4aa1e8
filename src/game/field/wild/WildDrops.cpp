/*
 * Rolls what one kill pays, puts it into the session, and reports it to the server and the player.
 * Loot and gear are rolled independently, and the gear roll also takes in how many kills have
 * passed since the last piece.
 */
#include "game/field/wild/WildDrops.h"

#include "core/items/GearDrops.h"
#include "game/account/ServerSync.h"
#include "game/state/GameMessages.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using core::SpawnerKind;

/// Shared by all spawners for the run, and not saved.
struct GearLuck {
    int killsSinceGear = 0;
};

// Does not save; PayWildDrops does so once after all rolls.
void Give(SaveSession& session, const std::string& itemId, const std::string& notice) {
    session.Inventory.Add(itemId, 1);
    ServerSync::Simple("loot", "id", itemId);
    GameMessages::Post(notice);
}

void DropCoins(SaveSession& session, const SpawnerKind& kind) {
    if (kind.gold <= 0) return;
    const int amount =
        SpawnerKind::Coins(kind.gold, Random().Range(SpawnerKind::LeastGoldFactor, SpawnerKind::MostGoldFactor));
    session.Data.purse.Add(amount);
    ServerSync::Gold(amount);
    GameMessages::Post(fmt::format("+{} {}", amount, core::Purse::CurrencyName()));
}

bool RollLoot(SaveSession& session, const SpawnerKind& kind) {
    bool dropped = false;
    for (const auto& [itemId, chance] : kind.loot) {
        // Each item has its own roll, so one kill may drop several or none. With a chance of .25,
        // a roll of .2 drops the item and .3 does not.
        if (Random().Value() > chance) continue;
        Give(session, itemId, "+1 " + GameTables().items.NameOf(itemId));
        dropped = true;
    }
    return dropped;
}

bool RollGear(SaveSession& session, const SpawnerKind& kind) {
    // A reference into the shared count, so this kill is counted even when no gear drops, and a
    // find sets the count back to 0 for all spawners.
    int& kills = Service<GearLuck>().killsSinceGear;
    const float roll = Random().Value(), pick = Random().Value();
    const auto piece = core::GearDrops::Roll(core::GearDrops::CreditedLevel(kind.level, session.Data.tamer.level),
                                             ++kills, roll, pick);
    if (!piece) return false;
    kills = 0;
    const core::ItemDefinition* item = GameTables().items.Get(*piece);
    // A piece that the item table does not know is still given, under its id.
    Give(session, *piece, Loc::T("ได้รับอุปกรณ์: ", "Gear found: ") + (item ? item->Name() : *piece));
    return true;
}

}  // namespace

// Coins alone are saved with the EXP of the same kill.
void PayWildDrops(SaveSession& session, const SpawnerKind& kind) {
    DropCoins(session, kind);
    // Both are rolled before the test, because `||` on the calls themselves would skip the gear
    // roll and its kill count whenever loot dropped.
    const bool loot = RollLoot(session, kind), gear = RollGear(session, kind);
    if (loot || gear) session.Persist();
}

}  // namespace game
