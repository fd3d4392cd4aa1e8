#include "core/eggs/EggCare.h"
#include "server/progression/ScriptTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr const char* MosslingKill = R"({"t":"kill","lvl":1,"exp":5,"active":"embit"})";
constexpr const char* ObsidonKill = R"({"t":"kill","lvl":60,"exp":82})";  // Of the volcano's highest kind.
constexpr const char* ToTheVolcano = R"({"t":"visit","scene":"Tirvast_Volcano"})";

class ScriptEvents : public ScriptTest {
protected:
    ScriptEvents() { Begin(); }

    std::string SendTimes(int times, const std::string& event) {
        return Send(fmt::to_string(fmt::join(std::vector(times, event), ",")));
    }
    std::string SendId(const char* type, const char* id) { return Send(Json{{"t", type}, {"id", id}}.dump()); }
    std::string SendMember(const char* type, const char* id) {
        return Send(Json{{"t", type}, {"memberId", id}}.dump());
    }
    base::Ticks Remaining(std::size_t egg) { return core::Hatchery::Remaining(save.eggs.at(egg), now); }
};

TEST_F(ScriptEvents, ForgeriesAreRejectedAndChangeNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"t":"kill","lvl":1,"exp":9999})", "no monster has this level and EXP"},
        {R"({"t":"kill","lvl":1,"exp":5,"active":"astrowl"})", "not the player's partner"},
        {R"({"t":"kill","lvl":1,"exp":99999999999})", "exp is out of range"},
        {R"({"t":"gold","amount":8})", "no kill drops this much"},
        {R"({"t":"loot","id":"bond_tonic"})", "no kill drops this"},
        {R"({"t":"loot","id":"deepwood"})", "unknown item"},
        {R"({"t":"use","id":"nest_slot"})", "not held"},
        {R"({"t":"use","id":"magma_orb"})", "cannot be used"},
        {R"({"t":"use","id":"hatch_catalyst","memberId":"embit"})", "no such egg"},
        {R"({"t":"first","memberId":"ripplet"})", "already has a partner"},
        {R"({"t":"first","memberId":"astrowl"})", "not a starter"},
        {R"({"t":"buy","offer":"astrowl"})", "not enough coins"},
        {R"({"t":"buy","offer":"embit"})", "already owned"},
        {R"({"t":"buy","offer":"magma_orb"})", "not for sale"},
        {R"({"t":"sell","id":"magma_orb"})", "not held"},
        {R"({"t":"faint","memberId":"floret"})", "not on the team"},
        {R"({"t":"collect"})", "no egg is ready"},
        {R"({"t":"hatch","memberId":"floret"})", "no such captured egg"},
        {R"({"t":"box","memberId":"embit"})", "cannot leave the team"},
        {R"({"t":"team","memberId":"floret"})", "not in the box, or the team is full"},
        {R"({"t":"talk","npc":"king"})", "unknown townsperson"},
        {R"({"t":"visit","scene":"Moon"})", "unknown scene"},
        {R"({"t":"quest_accept","id":"s08"})", "no one hands this quest out"},
        {R"({"t":"quest_accept","id":"n02"})", "s04 comes first"},
        {R"({"t":"quest_claim","id":"a02"})", "not complete"},
        {R"({"t":"quest_claim","id":"z"})", "unknown quest"},
        {R"({"t":"career_learn","id":"pirate"})", "unknown career"},
        {R"({"t":"skill","id":"hex"})", "unknown skill"},
        {ObsidonKill, "no such monster on this map"},
        {R"({"t":"boss_defeat","id":"pyroclast","secs":99})", "not seen entering a dungeon"},
        {R"({"t":"boss_defeat","id":"rat","secs":99})", "unknown boss"},
        {R"({"t":"name","name":"a"})", "not a valid name"},
        {R"({"t":"kill","lvl":-1,"exp":5})", "lvl is out of range"},
        {R"({"t":"gold","amount":-8})", "amount is out of range"},
        {R"({"t":"boss_defeat","id":"pyroclast","secs":2000000000})", "secs is out of range"},
        {R"({"t":"prefs","tutorialDone":true,"hasLastPos":true,"lastX":3.4028234e38})", "lastX is out of range"},
        {R"({"t":"prefs","lastY":1e39})", "lastY is out of range"},
        {R"({"t":"prefs","lastYaw":-361})", "lastYaw is out of range"},
        {R"({"t":"prefs","equippedCostume":"male_paladin"})", "not a costume that the tamer has"},
        {R"({"t":"prefs","equippedCostume":"female_adventure"})", "not a costume that the tamer has"},
        {R"({"t":"prefs","equippedCostume":"thai_suit"})", "not a costume that the tamer has"},
        {R"({"t":"prefs","lastScene":"Tirvast_Boot"})", "not a world scene"},
        {R"({"t":"prefs","lastScene":"Tirvast_BossRift","prologueDone":true})", "not a world scene"},
        {R"({"t":"gems"})", "unknown event"},
        {"7", "JSON must be an object"},
    };
    const std::string before = save.ToJson();
    for (const auto& [event, why] : cases) {
        EXPECT_EQ(Send(event), why);
        EXPECT_EQ(save.ToJson(), before) << event;
    }
}

TEST_F(ScriptEvents, EachKillPaysOnceEvenBatchesLater) {
    EXPECT_EQ(SendTimes(2, MosslingKill), "");
    EXPECT_EQ(Send(R"({"t":"kill","lvl":1,"exp":10,"active":""})"), "") << "a boss, which drops nothing";
    EXPECT_EQ(Send(R"({"t":"gold","amount":11},{"t":"gold","amount":10},{"t":"gold","amount":6},
                      {"t":"gold","amount":8})"),
              "no kill drops this much; no kill drops this much");
    EXPECT_EQ(SendTimes(3, R"({"t":"loot","id":"bond_tonic"})"), "no kill drops this");
    EXPECT_THAT(save.Summary(), testing::StartsWith("16|0|1|20|bond_tonic:7,hatch_catalyst:1,incubator_warmth:5|"
                                                    "embit/1/13/0/6/0|"));
}

TEST_F(ScriptEvents, GearKeepsToItsSetAndItsBudget) {
    Change([](core::SaveData& record) { record.tamer = {10, 99}; });
    EXPECT_EQ(Send(fmt::format(R"({{"t":"kill","lvl":40,"exp":44}},{})", ToTheVolcano)), "");
    Send(R"({"t":"visit","scene":"Tirvast_SecretForest"})");
    EXPECT_EQ(SendId("loot", "magma_ring"), "no kill drops this");
    EXPECT_EQ(SendId("loot", "deepwood_ring"), "") << "rolled at level 10, before this kill's level-up";
    SendTimes(9, MosslingKill);
    EXPECT_EQ(SendId("loot", "deepwood_orb"), "no kill drops this");
    Send(MosslingKill);
    EXPECT_EQ(SendId("loot", "traveler_orb"), "no kill drops this");
    EXPECT_EQ(SendId("loot", "deepwood_orb"), "");
}

TEST_F(ScriptEvents, KillsAreBoundByTheMonstersThatTheMapBringsBack) {
    // Two spawners of three obsidons, each back 15.6 s after it dies: a kill in 2.6 s, and two of each at once.
    Send(ToTheVolcano);
    for (int batch = 0; batch < 8; ++batch) SendTimes(40, ObsidonKill);
    EXPECT_EQ(save.stats.kills, 12);
    const std::string overrun = SendTimes(40, ObsidonKill);
    EXPECT_THAT(overrun, testing::StartsWith("more kills than the map holds"));
    EXPECT_EQ(save.stats.kills, 12) << "refused: " << overrun;

    now += 26s;
    EXPECT_EQ(SendTimes(11, ObsidonKill), "more kills than the map holds");
    EXPECT_EQ(save.stats.kills, 22);
    EXPECT_EQ(Send(R"({"t":"kill","lvl":56,"exp":70},{"t":"gold","amount":150})"), "") << "another kind, its own";

    constexpr const char* BossKill = R"({"t":"kill","lvl":1,"exp":10})";
    EXPECT_EQ(SendTimes(4, BossKill), "more kills than the map holds") << "what no spawner made is a boss";
    now += 25s;
    EXPECT_EQ(Send(BossKill), "");
    EXPECT_EQ(save.stats.kills, 27);
}

TEST_F(ScriptEvents, AKillCountsOnTheMapJustLeftAndOnOneThatTheSameBatchGoesTo) {
    constexpr const char* WoolumiKill = R"({"t":"kill","lvl":16,"exp":15})";
    EXPECT_EQ(Send(fmt::format(R"({},{{"t":"prefs","lastScene":"Tirvast_Capital"}})", WoolumiKill)), "")
        << "kills come first in a batch, ahead of the travel";
    EXPECT_EQ(Send(MosslingKill), "") << "the forest, a batch after leaving it";
    now += 3min;
    EXPECT_EQ(Send(MosslingKill), "no such monster on this map");
    EXPECT_EQ(Send(fmt::format("{},{}", WoolumiKill, ObsidonKill)), "no such monster on this map");

    // Held up by a slow server, a batch may carry two travels and the kills of all three maps.
    EXPECT_EQ(Send(fmt::format(R"({},{},{},{{"t":"visit","scene":"Tirvast_SecretForest"}},{})", MosslingKill,
                               WoolumiKill, ObsidonKill, ToTheVolcano)),
              "");
    EXPECT_EQ(save.stats.kills, 6);
}

TEST_F(ScriptEvents, APartyThatSharesEveryDeathOfAKindIsNeverRefused) {
    // Each member of a party is credited with every death of the deep forest's six thornbacks: all of them as the
    // party comes into a room whose owner's copies all live, just after killing its own; then each as it comes back.
    constexpr const char* ThornbackKill = R"({"t":"kill","lvl":14,"exp":9,"active":"embit"})";
    EXPECT_EQ(SendTimes(12, ThornbackKill), "");
    const auto killedBy = [](int tenths) { return tenths * 6 / 156; };
    for (int tenths = 0; tenths < 6000; tenths += 20) {
        now += 2s;
        const int kills = killedBy(tenths + 20) - killedBy(tenths);
        if (kills > 0) ASSERT_EQ(SendTimes(kills, ThornbackKill), "") << "at " << tenths / 10 << " s";
    }
    EXPECT_EQ(save.stats.kills, 12 + 230);
}

TEST_F(ScriptEvents, ABossFightIsTimedFromEnteringTheDungeon) {
    const auto win = [&](int secs) {
        return Send(Json{{"t", "boss_defeat"}, {"id", "pyroclast"}, {"secs", secs}}.dump());
    };
    EnterDungeon();
    now += 24s;
    EXPECT_EQ(win(90), "won too fast") << "the game's count is not believed";
    EnterDungeon("tirvast-1_0-rift-solo-1");
    now += 1s;
    EXPECT_EQ(win(24), "won too fast") << "nor is the server's, when the game's is shorter";
    EXPECT_EQ(win(25), "") << "joining the same run again from another node does not restart it";
    now += 30s;
    EXPECT_EQ(win(25), "") << "a second fight in the same dungeon";
    EnterDungeon("tirvast-1_0-rift-solo-2");
    now += 20s;
    EXPECT_EQ(win(25), "won too fast");
    EXPECT_EQ(save.stats.bosses, 2);
}

TEST_F(ScriptEvents, AFaintedPartnerReturnsWhenCollected) {
    Change([](core::SaveData& record) { record.monsters[0] = {"embit", 6, 3, 5, 1}; });
    EXPECT_EQ(SendMember("faint", "embit"), "");
    EXPECT_EQ(SendMember("faint", "embit"), "already an egg");
    Send(MosslingKill);
    EXPECT_THAT(save.Summary(), testing::EndsWith("|embit/1/0/0/0/0|embit||embit|5"));
    EXPECT_EQ(Remaining(0), 20min);

    EXPECT_EQ(SendId("use", "incubator_warmth"), "");
    now += 10min - 61s;
    EXPECT_EQ(Send(R"({"t":"collect"})"), "no egg is ready");
    now += 1s;
    EXPECT_EQ(Send(R"({"t":"collect"})"), "") << "the device's clock may be a minute ahead";

    SendMember("faint", "embit");
    EXPECT_EQ(Send(R"({"t":"use","id":"hatch_catalyst","memberId":"embit"})"), "");
    EXPECT_EQ(Remaining(0), 0s) << "ready, but not collected unasked";
    EXPECT_EQ(std::tuple(save.stats.hatches, save.stats.uses, Held("hatch_catalyst")), std::tuple(1, 2, 0));
}

TEST_F(ScriptEvents, ACapturedEggHatchesForItsFeeAtItsLevelAsFarAsTheTamerAllows) {
    Change([&](core::SaveData& record) {
        record.purse.gold = 239;
        record.items.push_back({"nest_slot", 1});
        for (const auto id : {"pebbur", "floret"}) core::EggCare(record, now).LayCaptured(id, 7, now);
    });
    const char* catalyst = R"({"t":"use","id":"hatch_catalyst","memberId":"floret"})";
    EXPECT_EQ(SendMember("hatch", "pebbur"), "not ready");
    EXPECT_EQ(Send(catalyst), "not enough coins");
    Change([](core::SaveData& record) { record.purse.gold = 481; });
    EXPECT_EQ(Send(catalyst), "");
    now += 30min;
    EXPECT_EQ(Send(R"({"t":"collect"})"), "no egg is ready");
    EXPECT_EQ(SendMember("hatch", "pebbur"), "");
    EXPECT_EQ(SendId("use", "nest_slot"), "");
    EXPECT_EQ(save.Summary(),
              "1|0|1|0|bond_tonic:5,incubator_warmth:5|"
              "embit/1/0/0/0/0,floret/6/0/0/0/0,pebbur/6/0/0/0/0|embit,floret,pebbur|||6");
}

TEST_F(ScriptEvents, ShopsTradeAtTheTablesPrices) {
    Change([](core::SaveData& record) {
        record.purse.gold = 4300;
        record.ownedMembers = {"embit", "ripplet", "zephyl", "pebbur"};
    });
    EXPECT_EQ(Send(R"({"t":"buy","offer":"frostfin"},{"t":"buy","offer":"traveler_weapon"})"), "");
    EXPECT_THAT(save.storedMembers, ElementsAre("frostfin"));
    EXPECT_EQ(Send(R"({"t":"box","memberId":"zephyl"},{"t":"team","memberId":"frostfin"})"), "");
    EXPECT_THAT(save.storedMembers, ElementsAre("zephyl"));

    Send(R"({"t":"prefs","equippedItems":["traveler_weapon"],"lockedItems":["bond_tonic"]})");
    EXPECT_EQ(SendId("sell", "traveler_weapon"), "being worn");
    EXPECT_EQ(SendId("sell", "bond_tonic"), "locked");
    EXPECT_EQ(Send(R"({"t":"prefs","equippedItems":[]},{"t":"sell","id":"traveler_weapon"})"), "");
    EXPECT_EQ(std::tuple(save.purse.gold, save.stats.buys, save.stats.sells), std::tuple(75, 2, 1));
}

TEST_F(ScriptEvents, StoryQuestsOpenInTurnAndCountAWholeLife) {
    SendTimes(7, MosslingKill);
    EXPECT_EQ(std::tuple(Progress("s01"), Progress("s02"), Progress("a01")), std::tuple(0, -1, 7));
    Send(R"({"t":"talk","npc":"may"})");
    EXPECT_EQ(SendId("quest_claim", "s01"), "not complete");
    Send(R"({"t":"talk","npc":"ren"})");
    EXPECT_EQ(SendId("quest_claim", "s01"), "");
    EXPECT_EQ(SendId("quest_claim", "s01"), "already claimed");
    Send(R"({"t":"visit","scene":"Tirvast_SecretForest"})");
    EXPECT_EQ(SendId("quest_claim", "s02"), "");
    EXPECT_EQ(SendId("quest_claim", "s03"), "");
    EXPECT_EQ(std::tuple(save.purse.gold, save.tamer.level, save.tamer.exp), std::tuple(350, 2, 45));
    EXPECT_EQ(Progress("a07"), 2);

    Change([](core::SaveData& record) { record.stats.captures = 1; });
    EXPECT_EQ(SendId("quest_claim", "s04"), "");
    EXPECT_EQ(Held("bond_tonic"), 8);
    EXPECT_EQ(SendId("quest_accept", "n02"), "");
    Send(MosslingKill);
    EXPECT_EQ(SendId("quest_accept", "n02"), "already accepted");
    EXPECT_EQ(Progress("n02"), 1);
}

TEST_F(ScriptEvents, DailiesStartAfreshAtThaiMidnight) {
    SendTimes(12, MosslingKill);
    EXPECT_EQ(SendId("quest_claim", "d01"), "");
    now += 17h - 1s;
    EXPECT_EQ(SendId("quest_claim", "d01"), "already claimed");
    now += 1s;
    SendTimes(10, MosslingKill);
    EXPECT_EQ(Progress("d02"), 10);
    EXPECT_EQ(SendId("quest_claim", "d01"), "");
}

TEST_F(ScriptEvents, CareersCostFromTheSecondAndGrowWithTheTamer) {
    EXPECT_EQ(SendId("career_learn", "harmonist"), "");
    EXPECT_EQ(SendId("career_learn", "harmonist"), "already learned");
    EXPECT_EQ(SendId("career_learn", "nestkeeper"), "not enough coins");
    Change([](core::SaveData& record) {
        record.tamer.level = 4;
        record.purse.gold = 150;
    });
    EXPECT_EQ(SendId("career_learn", "nestkeeper"), "");
    for (int uses = 0; uses < 60; ++uses, now += 7s) ASSERT_EQ(SendId("skill", uses % 2 ? "cheer" : "guard"), "");
    EXPECT_EQ(SendTimes(9, R"({"t":"skill","id":"cheer"})"), "too many skills");
    Send(R"({"t":"faint","memberId":"embit"},{"t":"use","id":"incubator_warmth"})");
    EXPECT_EQ(base::ToJsonText(save.careers),
              R"([{"id":"harmonist","level":2,"exp":0},{"id":"nestkeeper","level":1,"exp":12}])");
    EXPECT_NEAR(std::chrono::duration<double>(Remaining(0)).count(), 0.45 * 1800, 0.01);
}

TEST_F(ScriptEvents, BossWinsPayByTierAndOnlyTheForestBossCountsForItsQuest) {
    const auto win = [&](const char* id) { return Send(Json{{"t", "boss_defeat"}, {"id", id}, {"secs", 25}}.dump()); };
    EnterDungeon();
    now += 25s;
    EXPECT_EQ(win("pyroclast"), "");
    EXPECT_EQ(std::tuple(Progress("a10"), Held("sword_eternal_light"), save.tamer.level), std::tuple(0, 1, 31));
    EXPECT_EQ(win("sperm_cell"), "won too fast");
    now += 25s;
    EXPECT_EQ(win("sperm_cell"), "");
    now += 25s;
    EXPECT_EQ(win("sperm_cell"), "");
    EXPECT_EQ(std::tuple(Progress("a10"), save.purse.gold, save.stats.bosses), std::tuple(1, 46'100, 3));
    EXPECT_EQ(save.bossDay, save.questDay);
}

TEST_F(ScriptEvents, PreferencesAreKeptButTheStoryStaysDone) {
    Change([](core::SaveData& record) { record.ownedCostumes = {"male_mage"}; });
    Send(R"({"t":"prefs","tutorialDone":true,"quickItems":["nest_slot"],"equippedCostume":"male_mage",
             "lastScene":"Tirvast_Capital","hasLastPos":true,"lastX":1.25,"lastY":2,"lastZ":-3,"lastYaw":90})");
    Send(R"({"t":"prefs","tutorialDone":false,"prologueDone":false,"equippedItems":["magma_orb","bond_tonic"]},
            {"t":"name","name":"มะลิ "})");
    EXPECT_EQ(outcome.standing.value().name, "มะลิ");
    EXPECT_TRUE(save.tutorialDone && save.prologueDone && save.hasLastPos && save.equippedItems.empty());
    EXPECT_EQ(std::tuple(save.lastScene, save.equippedCostume, save.lastX, save.lastYaw),
              std::tuple("Tirvast_Capital", "male_mage", 1.25f, 90.f));
    EXPECT_THAT(save.quickItems, ElementsAre("nest_slot", "", "", "", ""));
}

TEST_F(ScriptEvents, SlotsAndLocksOfItemsJustGoneAreDroppedNotRefused) {
    // Starting items hold five bond tonics and no nest slot; the bar starts with both.
    EXPECT_EQ(Send(R"({"t":"prefs","lockedItems":["bond_tonic"]},{"t":"prefs","lockedItems":[]},)"
                   R"({"t":"sell","id":"bond_tonic"},{"t":"use","id":"bond_tonic"},{"t":"use","id":"bond_tonic"},)"
                   R"({"t":"use","id":"bond_tonic"},{"t":"use","id":"bond_tonic"},)"
                   R"({"t":"prefs","lockedItems":["bond_tonic","incubator_warmth"],"equippedCostume":"male_adventure",)"
                   R"("quickItems":["bond_tonic","nest_slot","magma_orb","","hatch_catalyst","crown"],)"
                   R"("equippedItems":["traveler_weapon"],"lastScene":"Tirvast_Volcano"})"),
              "");
    EXPECT_EQ(Held("bond_tonic"), 0);
    EXPECT_THAT(save.lockedItems, ElementsAre("incubator_warmth"));
    EXPECT_THAT(save.quickItems, ElementsAre("bond_tonic", "nest_slot", "", "", "hatch_catalyst", ""));
    EXPECT_TRUE(save.equippedItems.empty());
    EXPECT_EQ(std::tuple(save.equippedCostume, save.lastScene), std::tuple("male_adventure", "Tirvast_Volcano"));

    // Clearing both is allowed, and so is sending again what the record holds.
    EXPECT_EQ(Send(R"({"t":"prefs","equippedCostume":"","lastScene":""},)"
                   R"({"t":"prefs","equippedCostume":"","lastScene":""})"),
              "");
}

TEST_F(ScriptEvents, ARecordKeptBeforeItsChecksIsMendedWhenLoaded) {
    Change([](core::SaveData& record) {
        record.equippedCostume = "male_paladin";
        record.lastScene = "Tirvast_Boot";
        record.hasLastPos = true;
        record.lastX = std::numeric_limits<float>::max();
        record.quickItems = {"crown", "nest_slot"};
        record.lockedItems = {"magma_orb", "bond_tonic"};
    });
    EXPECT_TRUE(save.equippedCostume.empty() && save.lastScene.empty() && !save.hasLastPos && save.lastX == 0);
    EXPECT_THAT(save.quickItems, ElementsAre("", "nest_slot", "", "", ""));
    EXPECT_THAT(save.lockedItems, ElementsAre("bond_tonic"));
    EXPECT_EQ(Send(R"({"t":"prefs","hasLastPos":true,"lastScene":"Tirvast_Capital","lastX":-99999.5,"lastYaw":359.9})"),
              "");
    EXPECT_EQ(std::tuple(save.hasLastPos, save.lastX, save.lastYaw), std::tuple(true, -99999.5f, 359.9f));
}

}  // namespace
}  // namespace test
