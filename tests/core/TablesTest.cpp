/*
 * Tests the game's shipped tables as a whole and the fights and kill rewards that rest on them.
 * Most tests parse the tables as they are; one spoils a single value at a time and expects an
 * error that names the culprit. The reward tests then apply kills to a save and compare its
 * records, so a change in game data can fail them as well as a change in code.
 */
#include "core/tables/Tables.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "core/combat/DamageMath.h"
#include "core/eggs/EggCare.h"
#include "core/growth/KillReward.h"
#include "core/party/Team.h"

namespace core {
namespace {

/// The game's own tables, with at most one value changed.
base::Result<Tables> Parse(std::string_view changedTable = "", const char* path = "", base::Json value = {}) {
    // Tables::Parse asks for each table by name and gets its text back. The files are read afresh
    // on each call, so a changed value never leaks into the next case. An empty changedTable
    // matches no name and leaves all of them as they are.
    return Tables::Parse([&](std::string_view name) {
        const auto file = base::ContentFolder() / fmt::format("baked/tables/{}.json", name);
        base::Json json = base::ParseJson(base::ReadFile(file).value()).value();
        // A JSON pointer to a missing key creates it, which is how the misspelt "sellprice" gets
        // into the items.
        if (name == changedTable) json[base::Json::json_pointer(path)] = value;
        return base::JsonText(json);
    });
}

TEST(Tables, HoldTheWholeGame) {
    const Tables tables = Parse().value();
    EXPECT_EQ(tables.partners.size(), 12u);
    EXPECT_EQ(tables.items.items.size(), 46u);
    EXPECT_EQ(tables.items.Get("magma_orb")->icon, "Items/magma_orb");
    // Slot names are matched without regard to case.
    EXPECT_THAT(tables.items.IdsInSlot("RING"), testing::SizeIs(4));
    // A species that neither spawns nor is sold would be complete in the tables and yet out of the
    // player's reach.
    for (const PartnerSpecies& species : tables.partners) {
        const bool spawns = std::ranges::count(tables.spawners, species.id, &SpawnerKind::species) > 0;
        EXPECT_TRUE(spawns || tables.FindOffer(species.id)) << species.id << " cannot be had";
    }
}

TEST(Tables, SayWhatIsWrongAndWhere) {
    // The paths are positions in the real files, so reordering a table there can make a case spoil
    // a different entry.
    const std::tuple<const char*, const char*, base::Json, const char*> cases[] = {
        {"items", "/0/sellprice", 1, "table items: [0].sellprice is not a known key"},
        {"items", "/0/id", "tonic", "table items: lacks bond_tonic"},
        {"items", "/0/sellPrice", 999, "bond_tonic must cost more than it sells for"},
        {"items", "/4/mainStatLabel", "Armour", "traveler_helmet: \"Armour +40\" is no stat"},
        {"items", "/4/equipSlot", "necklace", "necklace is no slot"},
        {"partners", "/1/id", "embit", "embit: needs an id of its own"},
        {"partners", "/0/element", "Fyre", "element names no Element"},
        {"spawners", "/0/exp", 10, "the same level and exp"},
        {"spawners", "/0/loot/0/itemId", "moss", "forest_mossling: moss is no item"},
        {"shops", "/0/offers/0/id", "floret", "floret cannot be both sold and captured"},
        {"shops", "/1/offers/0/id", "bond_tonic", "bond_tonic has another price elsewhere"},
        {"progression", "/starters/0", "wisp", "wisp is no partner species"},
    };
    for (const auto& [table, path, value, fault] : cases) {
        const base::Result<Tables> tables = Parse(table, path, value);
        // Tables that parse give an empty text, which holds no fault, so a missed error fails the
        // test instead of reading an error that is not there.
        EXPECT_THAT(tables ? "" : tables.error().message, testing::HasSubstr(fault));
    }
}

/// The share of its HP that a partner loses in beating a wild monster of its own level with plain attacks.
double CostOfFight(const FighterStats& partner, const FighterStats& wild) {
    const auto damagePerSecond = [](const FighterStats& from, const FighterStats& to) {
        return static_cast<float>(DamageMath::Compute(from.attack, to.defense, from.attackPower, 1, 0.5)) /
               from.attackInterval;
    };
    // The time needed to win multiplied by the damage taken per second. A wild monster with 100 HP
    // against 20 per second lasts 5 seconds; at 4 per second it deals 20, which is 0.1 of a
    // partner's 200 HP.
    return static_cast<double>(wild.maxHp) / damagePerSecond(partner, wild) * damagePerSecond(wild, partner) /
           partner.maxHp;
}

TEST(Tables, LetEveryStarterWinItsFirstFightsUnaided) {
    const Tables tables = Parse().value();
    // Stands for the first fight, so the spawner table must begin with the monster that new
    // players meet.
    const FighterStats& first = tables.FindWild(tables.spawners[0].species)->stats;
    for (const auto& id : tables.progression.starters)
        EXPECT_LT(CostOfFight(tables.FindPartner(id)->stats, first), 0.12) << id;
}

TEST(KillReward, SharesExpAmongThoseWhoCanFight) {
    const Tables tables = Parse().value();
    SaveData save = SaveData::NewCharacter("male");
    // The first four fill the team and pebbur goes to the box, where it earns nothing. Zephyl is
    // in the team but has fainted, so its record stays at zero.
    for (const auto id : {"floret", "embit", "ripplet", "zephyl", "pebbur"}) Team::Join(save, id);
    EggCare(save, base::UnixEpoch).Faint("zephyl", base::UnixEpoch);

    const KillReward reward = KillReward::Grant(save, tables, 10, 3, "ripplet");
    EXPECT_EQ(reward.partners.front().memberId, "embit");
    // The tamer and the fighting ripplet get the full 10 exp, the other two able partners 3 each.
    // Only the fighter gains bond.
    EXPECT_THAT(save.Summary(), testing::StartsWith("0|0|1|10||embit/1/3/0/0/0,floret/1/3/0/0/0,ripplet/1/10/0/3/0,"
                                                    "zephyl/1/0/0/0/0|"));

    KillReward::Grant(save, tables, 900, 3, "ripplet");
    EXPECT_EQ(save.GetOrCreate("ripplet").level, 13) << "capped by the tamer's level after the kill, not before";
}

TEST(KillReward, GivesNoExpAcrossAWideGapButStillBonds) {
    const Tables tables = Parse().value();
    SaveData save = {.tamer = {30}};
    // The reference stays valid across both grants, since records do not move.
    MonsterProgress& embit = save.GetOrCreate("embit") = {"embit", 14, 131};

    // The gap is judged separately for the tamer and the partner. Counted as 40, the monster is 10
    // above the tamer, who gets the 50 exp, but 26 above embit, who gets only the bond.
    EXPECT_FALSE(KillReward::Grant(save, tables, 50, 60, "embit").levelGapTooWide) << "level 60 counts as 40";
    EXPECT_EQ(std::tuple(save.tamer.exp, embit.exp, embit.bondExp), std::tuple(50, 131, 3));

    // Now the tamer, 16 levels above, gets nothing, while embit is on a par and its 131 + 5 exp
    // are enough to open Bloom.
    const KillReward low = KillReward::Grant(save, tables, 5, 14, "embit");
    EXPECT_TRUE(low.levelGapTooWide && low.partners[0].unlockedBloom);
    EXPECT_EQ(save.tamer.exp, 50);
}

}  // namespace
}  // namespace core
