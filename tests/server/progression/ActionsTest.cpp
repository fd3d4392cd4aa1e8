#include "core/party/CaptureRules.h"
#include "server/progression/ScriptTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ScriptActions = ScriptTest;

TEST_F(ScriptActions, ANewPlayerHasNothingUntilACharacterIsMade) {
    const auto loaded = Call("load", {}, 0, 100);
    EXPECT_TRUE(loaded.ok && !loaded.exists && !loaded.state && !outcome.grantTaken);
    EXPECT_EQ(Send(R"({"t":"collect"})"), "no character yet");
    EXPECT_FALSE(Next("newCharacter", {{"name", "<b>"}}).ok);

    const auto made = Next("newCharacter", {{"gender", "male"}, {"name", " อรุณ "}});
    EXPECT_EQ(made.summary, "0|0|1|0|bond_tonic:5,hatch_catalyst:1,incubator_warmth:5|||||5");
    EXPECT_EQ(made.lastBatch, 1);
    EXPECT_EQ(Json::parse(outcome.answer)["state"].size(), 35u);
    EXPECT_EQ(outcome.standing, (server::Standing{"อรุณ", "male", 1, 1000, 0}));

    Call("load", {}, 0);
    EXPECT_FALSE(outcome.state || outcome.standing);
    Call("load", {}, 0, 100);
    EXPECT_TRUE(outcome.grantTaken && save.purse.gems == 100);
    EXPECT_EQ(Next("newCharacter", {}).lastBatch, 2);
}

TEST_F(ScriptActions, ABatchIsAppliedOnceAndAnsweredAlikeEachTime) {
    Begin();
    const Json batch = Json::parse(R"({"events":[{"t":"sell","id":"bond_tonic"},{"t":"quest_claim","id":"s01"}]})");
    const auto first = Call("events", batch, 10);
    const auto again = Call("events", batch, 10);
    EXPECT_TRUE(!first.replay && again.replay && !outcome.state);
    EXPECT_EQ(again.summary, first.summary);
    EXPECT_EQ(base::ToJsonText(again.rejected), R"([{"t":"quest_claim","why":"not complete"}])");

    const auto late = Call("events", batch, 9);
    EXPECT_TRUE(late.ok && late.lastBatch == 10 && late.rejected.size() == 2 && !outcome.state);
    EXPECT_EQ(Held("bond_tonic"), 4);
}

TEST_F(ScriptActions, NoBatchIdLeavesThePlayerUnableToGoOn) {
    Begin();
    const std::int64_t highest = std::int64_t{1} << 53;
    EXPECT_EQ(Call("events", {{"events", Json::array()}}, highest).error, "batchId is too far ahead");
    EXPECT_TRUE(Call("events", {{"events", Json::array()}}, lastBatch + 1'000).ok);
    EXPECT_TRUE(Next("events", {{"events", Json::array()}}).ok);

    // A record that a far id brought to the last one before ids were bounded starts counting again when loaded.
    auto state = Must(base::FromJsonText<server::PlayerState>(stored));
    state.lastBatch = highest;
    stored = base::ToJsonText(state);
    EXPECT_EQ(Call("load", {}, 0).lastBatch, 0);
    EXPECT_TRUE(Next("events", {{"events", Json::array()}}).ok);
    EXPECT_EQ(lastBatch, 1);
}

TEST_F(ScriptActions, OnlyTheGameThatLoadedLastMayPlay) {
    Begin();
    EXPECT_TRUE(Call("load", {{"_sid", "tablet"}}, 0).ok);
    const auto kicked = Call("events", {{"events", Json::array()}}, lastBatch);
    EXPECT_TRUE(!kicked.ok && kicked.elsewhere);
    EXPECT_FALSE(Call("load", {}, 0).elsewhere);
    EXPECT_EQ(Send(""), "");
}

TEST_F(ScriptActions, BadCallsChangeNothingAndKeepTheBatchId) {
    Begin();
    const std::string deep = R"({"_sid":"phone","events":)" + std::string(5000, '[');
    const std::string tooMany = base::JsonText({{"_sid", "phone"}, {"events", std::vector<int>(41)}});
    const std::tuple<const char*, std::string, std::int64_t, const char*> cases[] = {
        {"steal", R"({"_sid":"phone"})", 3, "unknown action"},
        {"events", "{", 3, "malformed"},
        {"events", "{\"_sid\":\"\xFF\"}", 3, "malformed"},
        {"events", deep, 3, "nested too deeply"},
        {"events", "[]", 3, "must be an object"},
        {"load", "{}", 0, "_sid"},
        {"events", R"({"_sid":"phone","events":{}})", 3, "must be a list"},
        {"events", tooMany, 3, "more than 40"},
        {"events", R"({"_sid":"phone","events":[]})", 0, "batchId"},
        {"events", R"({"_sid":"phone","events":[]})", INT64_MAX, "batchId"},
        {"events", R"({"_sid":"phone","events":[]})", 1'003, "too far ahead"},
        {"capture", R"({"_sid":"phone","hp01":1e999})", 3, "too large"},
        {"gacha", R"({"_sid":"phone","count":"10"})", 3, "whole number"},
    };
    for (const auto& [action, payload, batchId, error] : cases) {
        const auto refused = Must(script.Run(stored, {action, payload, batchId, now}, random));
        const Json answer = Json::parse(refused.answer);
        EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr(error));
        EXPECT_TRUE(answer["ok"] == false && answer["lastBatch"] == 2 && !refused.state) << error;
    }
    EXPECT_FALSE(script.Run("{damaged", {"load", R"({"_sid":"phone"})"}, random)) << "must not pass for a new player";
}

TEST_F(ScriptActions, AnImportIsRepairedAndTakenOnlyOnce) {
    EXPECT_FALSE(Call("import", {{"save", 7}}, 0).exists);
    const Json forged = Json::parse(R"({"characterCreated":true,"prologueDone":true,"gender":"cat","playerName":"!",
        "lastSeenUtcTicks":9000000000000000000,"purse":{"gold":2000000000,"gems":-4},"tamer":{"level":10,"exp":999999},
        "startingItemsGranted":true,"nestSlots":2,"quests":"none","stats":{"kills":-1},
        "items":[{"id":"bond_tonic","count":5000},{"id":"bond_tonic","count":1},{"id":"crown","count":1}],
        "equippedItems":["magma_ring"],"careers":[{"id":"harmonist","level":99},{"id":"pirate"}],
        "ownedMembers":["astrowl","embit","embit","ripplet","zephyl","pebbur","dragon"],
        "monsters":[{"memberId":"embit","level":99,"exp":-3,"bondLevel":50,"highestUnlocked":4}],
        "eggs":[{"memberId":"embit","nestIndex":0,"hatchUtcTicks":9000000000000000000},{"memberId":"voltail"},
                {"memberId":"frostfin","captured":true},{"memberId":"floret","captured":true,"nestIndex":0}]})");
    const auto imported = Call("import", {{"save", forged}}, 0);
    EXPECT_EQ(imported.summary,
              "1000000|0|10|99|bond_tonic:999|embit/15/0/10/0/1,pebbur/1/0/0/0/0,ripplet/1/0/0/0/0,zephyl/1/0/0/0/0|"
              "astrowl,embit,pebbur,ripplet,zephyl|astrowl|embit,floret|5");
    EXPECT_EQ(save.lastSeenUtcTicks, now.count());
    EXPECT_EQ(base::ToJsonText(save.careers), R"([{"id":"harmonist","level":3,"exp":0}])");
    EXPECT_TRUE(save.gender == "female" && save.playerName.empty() && save.equippedItems.empty());
    EXPECT_EQ(save.eggs[1]->nestIndex, 1);

    const auto again = Call("import", {{"save", {{"characterCreated", true}}}}, 0);
    EXPECT_TRUE(again.ok && again.summary == imported.summary && again.lastBatch == 0);

    const core::PublicProfile profile = server::Script::Profile(stored, "id");
    EXPECT_EQ(std::tuple(profile.found, profile.partnerCount, profile.eggCount), std::tuple(true, 5, 2));
    EXPECT_EQ(base::ToJsonText(profile.partners[1]), R"({"id":"embit","level":15,"bond":10,"stage":1})");
    EXPECT_FALSE(server::Script::Profile("", "id").found);
}

TEST_F(ScriptActions, CapturesAreCheckedPacedAndRolledHere) {
    Begin();
    Change([](core::SaveData& record) {
        record.tamer.level = 30;
        record.careers = {{"bondcatcher", 8}};
        record.ownedMembers.push_back("floret");
    });
    const auto capture = [&](const char* memberId, double hp01, int level) {
        return Next("capture", {{"memberId", memberId}, {"hp01", hp01}, {"wildLevel", level}});
    };
    EXPECT_THAT(capture("mossling", 0, 1).error, HasSubstr("no such monster"));
    EXPECT_THAT(capture("astrowl", 0, 1).error, HasSubstr("no such monster"));
    EXPECT_THAT(capture("obsidon", 0, 1).error, HasSubstr("no such monster"));
    EXPECT_EQ(capture("floret", 0, 5).error, "already owned");
    EXPECT_THAT(capture("ripplet", -0.1, 4).error, HasSubstr("hp01"));

    // As often as the game's cooldown lets a player capture, and no more.
    const std::chrono::seconds cooldown(core::CaptureRules::CooldownSeconds);
    int caught = 0;
    for (int tries = 0; tries < 600; ++tries, now += cooldown) caught += capture("ripplet", 1, 4).captured;
    EXPECT_NEAR(caught, 600 * (0.15 + 0.06), 25);
    EXPECT_EQ(save.stats.captures, caught);
    ASSERT_EQ(save.eggs.size(), 1u);
    EXPECT_TRUE(save.eggs[0]->captured && save.eggs[0]->level == 4);
    EXPECT_THAT(save.ownedMembers, ElementsAre("embit", "floret"));

    for (int tries = 0; tries < 3; ++tries) capture("ripplet", 1, 4);
    EXPECT_EQ(capture("ripplet", 1, 4).error, "too many captures");
}

TEST_F(ScriptActions, AGachaPullIsPaidForAndKept) {
    Begin();
    Change([](core::SaveData& record) {
        record.purse.gems = 999;
        record.gachaPity = {{"hero", 49, 49}};
    });
    const auto pull = [&](const char* banner, int count) {
        return Next("gacha", {{"banner", banner}, {"count", count}});
    };
    EXPECT_THAT(pull("hero", 50).error, HasSubstr("1 or 10"));
    EXPECT_THAT(pull("dreamy", 1).error, HasSubstr("banner"));

    const core::GachaResult result = pull("hero", 10).gacha.value();
    ASSERT_EQ(result.results.size(), 10u);
    EXPECT_THAT(save.ownedCostumes, testing::Contains(result.results[0].id));
    EXPECT_EQ(std::tuple(save.purse.gems, save.gachaPity[0].pity, save.gachaPity[0].pulls),
              std::tuple(99, result.pity, 59));
    EXPECT_EQ(base::ToJsonText(Call("gacha", {}, lastBatch).gacha), base::ToJsonText(result));
    EXPECT_EQ(pull("hero", 1).error, "not enough gems");
}

}  // namespace
}  // namespace test
