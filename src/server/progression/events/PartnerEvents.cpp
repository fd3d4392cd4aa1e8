/*
 * Applies what happens to partners and their eggs: the first partner, moves between team and box,
 * fainting, hatching and the use of consumables. Eggs take two paths. A captured egg goes through
 * HatchCaptured, which can fail for want of coins and puts the new partner in the save, while a
 * fainted partner's egg is gathered by OnCollect. Both paths end in CountHatch.
 */
#include "base/Lists.h"
#include "core/careers/CareerCatalog.h"
#include "core/items/ItemIds.h"
#include "core/party/Team.h"
#include "server/progression/CareerExp.h"
#include "server/progression/events/Events.h"

namespace server {
namespace {

using core::Egg;
using core::Hatchery;
using core::ItemIds;
using core::Team;

/// How far a device's clock may run ahead, and its eggs still count as ready.
constexpr std::chrono::seconds ClockTolerance{60};

// Called once for each egg, after its hatching has succeeded, so that the quest count, the career
// EXP and the verdict's list stay in step.
void CountHatch(Player& player, const std::string& memberId) {
    player.quests.Count("hatch");
    player.GrantCareerExp(core::CareerIds::Nestkeeper, CareerExp::Hatch);
    player.state.verdict.hatched.push_back(memberId);
}

base::Result<> HatchCaptured(Player& player, const std::string& memberId) {
    const int levelCap = player.tables.LevelCapFor(memberId, player.save.tamer.level);
    // The one step that can be refused comes first, so that a player short of coins gets neither
    // the partner nor the counts.
    if (!player.eggs.HatchCaptured(memberId, player.now, levelCap)) return base::Fail("not enough coins");
    Team::Join(player.save, memberId);
    CountHatch(player, memberId);
    return {};
}

/// The fainted partner's egg that hatches first, when that is within the tolerance.
Egg FirstDueEgg(const Player& player) {
    // Stays empty when no egg is due.
    Egg first;
    for (const Egg& egg : player.save.eggs) {
        // With a tolerance of 60 s, an egg due in 45 s is considered and one due in 90 s is not.
        // Captured eggs are left to OnHatch.
        if (egg->captured || !Hatchery::IsReady(egg, player.now + ClockTolerance)) continue;
        if (!first || egg->hatchUtcTicks < first->hatchUtcTicks) first = egg;
    }
    return first;
}

base::Result<> UseOnEgg(Player& player, const GameEvent& event) {
    const Hatchery& hatchery = player.eggs.Hatchery();
    // An event without a member leaves the choice to the hatchery. Either lookup may come back
    // empty, which the branches below treat differently.
    const Egg egg = event.memberId.empty() ? hatchery.BestEggForItems(player.now) : hatchery.Find(event.memberId);

    // An egg that was still warming on the device may be ready by now. The item is gone all the same.
    if (event.id == ItemIds::IncubatorWarmth) {
        player.eggs.ApplyWarmth(egg, player.now);
    } else if (!egg) {
        return base::Fail("no such egg");
    } else if (!egg->captured) {
        // Nothing is counted here: a fainted partner's egg counts when OnCollect gathers it, and
        // counting it twice would pay the career EXP twice.
        Hatchery::InstantHatch(egg, player.now);
    } else if (const base::Result<> hatched = HatchCaptured(player, egg->memberId); !hatched) {
        return hatched;
    }
    // Only the warmth branch can get this far without an egg, and it then earns no EXP.
    if (egg) player.GrantCareerExp(core::CareerIds::Nestkeeper, CareerExp::EggItem);
    return {};
}

}  // namespace

base::Result<> OnFirst(Player& player, const GameEvent& event) {
    if (!base::Contains(player.tables.progression.starters, event.memberId)) return base::Fail("not a starter");
    if (player.save.prologueDone || !player.save.ownedMembers.empty()) return base::Fail("already has a partner");
    Team::Join(player.save, event.memberId);
    return {};
}

base::Result<> OnBox(Player& player, const GameEvent& event) {
    if (!Team::MoveToBox(player.save, event.memberId)) return base::Fail("cannot leave the team");
    return {};
}

base::Result<> OnTeam(Player& player, const GameEvent& event) {
    if (!Team::MoveToTeam(player.save, event.memberId)) return base::Fail("not in the box, or the team is full");
    return {};
}

base::Result<> OnFaint(Player& player, const GameEvent& event) {
    if (!Team::Has(player.save, event.memberId)) return base::Fail("not on the team");
    if (!player.eggs.Faint(event.memberId, player.now)) return base::Fail("already an egg");
    return {};
}

base::Result<> OnCollect(Player& player, const GameEvent&) {
    // The tolerance is for the one egg that is due first. Collect below is given the server's own
    // time, without it.
    if (!Hatchery::InstantHatch(FirstDueEgg(player), player.now)) return base::Fail("no egg is ready");
    for (const Egg& egg : player.eggs.Collect(player.now)) CountHatch(player, egg->memberId);
    return {};
}

base::Result<> OnHatch(Player& player, const GameEvent& event) {
    const Egg egg = player.eggs.Hatchery().Find(event.memberId);
    if (!egg || !egg->captured) return base::Fail("no such captured egg");
    if (!Hatchery::IsReady(egg, player.now + ClockTolerance)) return base::Fail("not ready");
    return HatchCaptured(player, event.memberId);
}

base::Result<> OnUse(Player& player, const GameEvent& event) {
    if (!base::Contains(ItemIds::Consumables, event.id)) return base::Fail("cannot be used");
    if (player.inventory.Count(event.id) <= 0) return base::Fail("not held");

    if (event.id == ItemIds::NestSlot) {
        // A BondTonic matches neither branch: it is consumed and counted, with no other effect
        // here.
        player.eggs.AddNest(player.now);
    } else if (event.id != ItemIds::BondTonic) {
        if (const base::Result<> used = UseOnEgg(player, event); !used) return used;
    }
    // Taken last, so that a use that was refused, such as one on a captured egg without the coins
    // to hatch it, does not cost the item.
    player.inventory.TryConsume(event.id, 1);
    player.quests.Count("use");
    return {};
}

}  // namespace server
