/*
 * Applies what happens in the field: kills, gold, loot, support skills and boss wins. A kill that
 * passes its checks is added to the player's spoils, and gold and loot are granted only if those
 * spoils can cover them, so a kill has to be applied before its drops. The paces and stocks that
 * bound how often things may happen live in the player's state and carry over from one event to
 * the next.
 */
#include "base/Lists.h"
#include "core/careers/CareerCatalog.h"
#include "core/combat/TamerSupportRules.h"
#include "core/growth/KillReward.h"
#include "core/quests/BossRewards.h"
#include "server/progression/CareerExp.h"
#include "server/progression/events/Events.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using core::BossRewards;
using core::SpawnerKind;
using core::TamerSupportRules;

// Far above what one player can do: the members of a party share their kills.
constexpr Pace::Limit KillLimit = {500ms, Spoils::Backlog};
constexpr Pace::Limit SkillLimit = Pace::GameLimit(TamerSupportRules::FastestSupportSeconds(), 8);
constexpr Pace::Limit BossLimit = {std::chrono::seconds(BossRewards::MinFightSeconds), 1};

}  // namespace

base::Result<> OnKill(Player& player, const GameEvent& event) {
    // The event names no monster: its level and EXP together have to match a spawner's kind, or
    // the one pair kept for monsters that no spawner made.
    const SpawnerKind* kind = player.tables.SpawnerOfKill(event.lvl, event.exp);
    const bool unlisted = event.lvl == SpawnerKind::UnlistedLevel && event.exp == SpawnerKind::UnlistedExp;
    if (!kind && !unlisted) return base::Fail("no monster has this level and EXP");
    // Kills are sent first, so the partner that was out may still be in the box here.
    if (!event.active.empty() && !base::Contains(player.save.ownedMembers, event.active)) {
        return base::Fail("not the player's partner");
    }
    // An unlisted kill has no kind and so no scene to compare, which is why it skips this check
    // and draws on a stock of its own below.
    if (kind && !player.state.whereabouts.MayBeIn(kind->scene, player.now)) {
        return base::Fail("no such monster on this map");
    }
    WildStock& wilds = player.state.wilds;
    // Comes after the partner and map checks, so that a kill refused by those uses up none of the
    // stock.
    if (kind ? !wilds.TryTake(*kind, player.now) : !wilds.TryTakeUnlisted(player.now)) {
        return base::Fail("more kills than the map holds");
    }
    if (!player.state.kills.TryTake(KillLimit, player.now)) return base::Fail("too many kills");

    // Read before Grant, which works on the same save: the spoils are given the tamer's level on
    // both sides of the kill.
    const int levelBefore = player.save.tamer.level;
    core::KillReward::Grant(player.save, player.tables, event.exp, event.lvl, event.active);
    if (kind) player.state.spoils.AddKill(*kind, levelBefore, player.save.tamer.level);
    player.quests.Count("kill");
    return {};
}

base::Result<> OnGold(Player& player, const GameEvent& event) {
    if (!player.state.spoils.TakeGold(event.amount)) return base::Fail("no kill drops this much");
    player.save.purse.Add(event.amount);
    return {};
}

base::Result<> OnLoot(Player& player, const GameEvent& event) {
    if (!player.tables.items.Get(event.id)) return base::Fail("unknown item");
    if (!player.state.spoils.TakeItem(event.id)) return base::Fail("no kill drops this");
    player.inventory.Add(event.id, 1);
    return {};
}

base::Result<> OnSkill(Player& player, const GameEvent& event) {
    if (event.id != "cheer" && event.id != "guard") return base::Fail("unknown skill");
    if (!player.state.skills.TryTake(SkillLimit, player.now)) return base::Fail("too many skills");
    player.GrantCareerExp(core::CareerIds::Harmonist, CareerExp::SupportSkill);
    return {};
}

base::Result<> OnBossDefeat(Player& player, const GameEvent& event) {
    if (event.id != BossRewards::SpermCell && event.id != BossRewards::Pyroclast) return base::Fail("unknown boss");
    Whereabouts& whereabouts = player.state.whereabouts;
    if (!whereabouts.SeenInDungeon()) return base::Fail("not seen entering a dungeon");
    // The game's own count of seconds only says how short it was; the server times the longest it can have been.
    const bool quick = whereabouts.Fought(player.now) < std::chrono::seconds(BossRewards::MinFightSeconds);
    // Both counts have to reach the minimum. With 25 s, a player who entered 10 s ago is refused
    // even if the event says 60, and one who entered an hour ago is refused if it says 10.
    if (quick || event.secs < BossRewards::MinFightSeconds) return base::Fail("won too fast");
    if (!player.state.bossWins.TryTake(BossLimit, player.now)) return base::Fail("won too often");
    // Moves the start of the next fight to this win. It follows every check, so a refused win
    // leaves the clock where it was.
    whereabouts.Won(player.now);

    // The reward is worked out from the wins and day as they stood before this win, so the lookup
    // has to stay ahead of Settle.
    const core::BossRecord record = BossRewards::Lookup(player.save, event.id);
    const core::BossReward reward = BossRewards::For(event.id, record.wins, record.day, player.today);
    BossRewards::Settle(player.save, player.inventory, event.id, reward, player.today);
    player.save.tamer.AddExp(reward.exp);
    return {};
}

}  // namespace server
