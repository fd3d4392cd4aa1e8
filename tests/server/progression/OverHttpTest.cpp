/*
 * Runs one player's actions through a running server by HTTP, on each kind of store, while a live
 * connection for the same player joins rooms. Next numbers the batches and sends each one twice;
 * Call without a number serves requests such as load. The tests use Skip to move the clock on
 * which eggs and boss wins depend.
 */
#include "base/JsonRecord.h"
#include "core/sync/ServerResponse.h"
#include "server/live/LiveTest.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using base::Json;

// Joining this room counts as entering a dungeon, unlike the volcano room in the last test.
constexpr const char* DungeonRoom = "tirvast-1_0-rift-solo-2c4e0b80";

class ScriptOverHttp : public StoreTest {
protected:
    core::ServerResponse Call(const std::string& action, const std::string& payload, std::int64_t batchId = 0) {
        auto response = Must(base::FromJson<core::ServerResponse>(player.Call(action, Json::parse(payload), batchId)));
        EXPECT_TRUE(response.ok) << action << ": " << response.error;
        return response;
    }

    /// Sends each batch twice, as after a lost answer.
    core::ServerResponse Next(const std::string& action, const std::string& payload) {
        core::ServerResponse first = Call(action, payload, ++batch);
        // The repeat must match the first answer in all but the replay flag, so the flag is set
        // before the texts are compared.
        first.replay = true;
        EXPECT_EQ(base::ToJsonText(Call(action, payload, batch)), base::ToJsonText(first));
        return first;
    }

    std::size_t Rejected(const std::string& events) { return Reasons(events).size(); }
    std::vector<std::string> Reasons(const std::string& events) {
        std::vector<std::string> reasons;
        for (const auto& [t, why] : Next("events", R"({"events":[)" + events + "]}").rejected) reasons.push_back(why);
        return reasons;
    }
    void Send(const std::string& events) { EXPECT_EQ(Rejected(events), 0u) << events; }

    /// The same player over the live connection, which joins the game's rooms.
    LivePlayer live{Guest("mali")};
    // Shares the live player's id and token, so a room joined by `live` counts for the actions
    // sent here. Needs `live` declared before it.
    HttpPlayer player{Server().Url(), live.Id(), live.Account().Token()};
    std::int64_t batch = 0;
};

ON_BOTH_STORES(ScriptOverHttp);

TEST_P(ScriptOverHttp, APlayerUsesEveryActionEventAndClaim) {
    EXPECT_FALSE(Call("load", "{}").exists);
    EXPECT_TRUE(Call("import", R"({"save":{"saveVersion":6}})").exists);
    Next("newCharacter", R"({"gender":"female","name":"Mali"})");
    Send(R"({"t":"first","memberId":"floret"},{"t":"prefs","prologueDone":true},{"t":"name","name":"มะลิ"})");
    Send(R"({"t":"visit","scene":"Tirvast_Capital"},{"t":"talk","npc":"ren"},{"t":"quest_accept","id":"n01"})");
    Send(R"({"t":"quest_claim","id":"s01"})");
    Send(R"({"t":"career_learn","id":"harmonist"})");
    Send(R"({"t":"kill","lvl":1,"exp":5,"active":"floret"},{"t":"gold","amount":9},{"t":"loot","id":"bond_tonic"},
            {"t":"skill","id":"cheer"},{"t":"use","id":"bond_tonic"})");
    // The same 9 gold passed above beside a kill worth 5; beside one claiming 5000 at level 1, it
    // is refused along with the kill.
    EXPECT_EQ(Rejected(R"({"t":"kill","lvl":1,"exp":5000},{"t":"gold","amount":9},{"t":"loot","id":"magma_orb"},
                          {"t":"quest_claim","id":"a08"})"),
              4u);
    live.Join(DungeonRoom);
    Skip(25s);
    Send(R"({"t":"boss_defeat","id":"sperm_cell","secs":90})");
    Send(R"({"t":"buy","offer":"embit"},{"t":"sell","id":"bow_leaf_wind"},{"t":"box","memberId":"embit"},
            {"t":"team","memberId":"embit"},{"t":"faint","memberId":"embit"})");

    bool captured = false;
    // A try may fail by chance, so up to 30 are made, 6 s apart.
    for (int tries = 0; tries < 30 && !captured; ++tries, Skip(6s)) {
        captured = Next("capture", R"({"memberId":"ripplet","hp01":0,"wildLevel":4})").captured;
    }
    Skip(30min);
    Send(R"({"t":"collect"})");
    Send(R"({"t":"hatch","memberId":"ripplet"})");
    // ripplet/4 carries the wildLevel of the capture, and the refused magma_orb is not among the
    // items.
    EXPECT_EQ(Call("load", "{}").summary,
              "5629|0|19|9|bond_tonic:5,charm_storm_feather:1,hatch_catalyst:3,incubator_warmth:5|"
              "embit/1/0/0/0/0,floret/1/5/0/3/0,ripplet/4/0/0/0/0|embit,floret,ripplet|||5");

    Server().ChangeRecord(player.id, [](core::SaveData& record) { record.purse.gems = 900; });
    EXPECT_EQ(Next("gacha", R"({"banner":"dreamy","count":10})").gacha.value().results.size(), 10u);
    EXPECT_EQ(Call("leaderboard", R"({"board":"partner_power","limit":10})").me.value().score, 6);
    EXPECT_EQ(Call("profile", Json{{"playerId", player.id}}.dump()).profile.value().name, "มะลิ");
    Call("report", R"({"target":"someone","name":"Arun","reason":"rude","map":"forest","room":"1","lines":["hi"]})");
}

TEST_P(ScriptOverHttp, NoNumberOrBatchIdThatIsSentLocksThePlayerOut) {
    Next("newCharacter", R"({"gender":"female","name":"Mali"})");
    // Goes round Next with number 2, since newCharacter took 1. `batch` therefore falls behind and
    // is set from lastBatch below.
    const Json refused = player.Call("events", Json::parse(R"({"events":[{"t":"prefs","lastX":3.4028234e38}]})"), 2);
    EXPECT_EQ(refused["rejected"], Json::parse(R"([{"t":"prefs","why":"lastX is out of range"}])"));
    // A number this high, if kept as the last batch, would put the ordinary ones that follow
    // behind it; the Send at the end shows that it was not kept.
    EXPECT_EQ(player.Call("events", {{"events", Json::array()}}, std::int64_t{1} << 53)["error"],
              "batchId is too far ahead");

    // As a record stored before numbers were checked holds it.
    Server().ChangeRecord(player.id, [](core::SaveData& record) {
        record.lastScene = "Tirvast_Capital";
        record.hasLastPos = true;
        record.lastX = std::numeric_limits<float>::max();
    });
    const core::ServerResponse loaded = Call("load", "{}");
    // Loading drops the bad position and still succeeds, rather than failing on the whole record.
    EXPECT_TRUE(loaded.exists && !loaded.state.value().hasLastPos && loaded.state->lastX == 0);
    batch = loaded.lastBatch;
    Send(R"({"t":"prefs","hasLastPos":true,"lastX":12.5})");
}

TEST_P(ScriptOverHttp, ABossWinIsTimedFromJoiningTheDungeonsRoom) {
    Call("load", "{}");
    Next("newCharacter", R"({"gender":"male","name":"Arun"})");
    // The claimed 30 s is the same in each try; what changes the answer is the time since joining:
    // 24 s is refused and 24 + 1 = 25 s passes.
    constexpr const char* Win = R"({"t":"boss_defeat","id":"pyroclast","secs":30})";
    const net::RoomHandle volcano = live.Join("tirvast-1_0-volcano-1");
    EXPECT_THAT(Reasons(Win), testing::ElementsAre("not seen entering a dungeon"));
    Must(Await(live.rooms.Leave(volcano)));

    live.Join(DungeonRoom);
    Skip(24s);
    EXPECT_THAT(Reasons(Win), testing::ElementsAre("won too fast"));
    Skip(1s);
    EXPECT_THAT(Reasons(Win), testing::IsEmpty());
    // The accepted win was sent twice by Next, so a second payment would show here.
    EXPECT_EQ(Call("load", "{}").state.value().purse.gold, 40'000);
}

}  // namespace
}  // namespace test
