/*
 * Checks the script endpoint over HTTP on both stores: repeated batches, sessions that displace
 * each other, malformed calls and rankings. Tamer makes a player who already has a character, and
 * the tests then go through HttpPlayer for well-formed calls and through Post for bodies and
 * tokens of their own making. Making the character uses batch 1, so the first changing call after
 * it carries number 2.
 */
#include <thread>

#include "core/save/SaveData.h"
#include "net/ScriptCall.h"
#include "server/service/ServiceTest.h"

namespace test {
namespace {

using base::Json;

class ScriptEndpointTest : public StoreTest {
protected:
    HttpPlayer Tamer(const std::string& name) {
        HttpPlayer player(Server().Url());
        player.CreateCharacter(name);
        return player;
    }

    // Must covers only the exchange itself. A 400 or 401 comes back as an ordinary response, whose
    // status the caller checks.
    net::HttpResponse Post(const std::string& body, const std::string& token) {
        return Must(
            net::SendAndWait({.url = Server().Url() + "/v1/script/tirvast", .body = body, .bearerToken = token}));
    }
};

ON_BOTH_STORES(ScriptEndpointTest);

TEST_P(ScriptEndpointTest, TheGamesClientReachesTheScript) {
    const auto answer = Await(net::CallScript(Guest("phone"), "tirvast", {"load", R"({"_sid":"0123"})"}));
    EXPECT_EQ(Must(base::ParseJson(Must(answer)))["exists"], false);
    EXPECT_THAT(Await(net::CallScript(Guest("phone"), "other", {})), FailsWith(net::ErrorCodes::NotFound));
}

TEST_P(ScriptEndpointTest, ABatchSentManyTimesAtOnceIsAppliedOnce) {
    const HttpPlayer mali = Tamer("Mali");
    // Gems to spare, so that an empty purse cannot be what stops a second application of the
    // batch.
    Server().ChangeRecord(mali.id, [](core::SaveData& record) { record.purse.gems = 5000; });

    // Sized before the threads start, so that no element moves while they write, and each thread
    // has an element to itself.
    std::vector<Json> answers(6);
    std::vector<std::jthread> senders;
    for (Json& answer : answers) {
        senders.emplace_back([&] { answer = mali.Call("gacha", {{"banner", "dreamy"}, {"count", 1}}, 2); });
    }
    senders.clear();
    // One sender gets the fresh answer and the other five a replay. All six carry the same result,
    // so a client that lost the first answer loses nothing by asking again.
    EXPECT_EQ(std::ranges::count_if(answers, [](Json& answer) { return answer["replay"] != true; }), 1);
    for (Json& answer : answers) {
        EXPECT_EQ(answer["ok"], true);
        EXPECT_EQ(answer["gacha"], answers[0]["gacha"]);
        EXPECT_EQ(answer["summary"], answers[0]["summary"]);
    }
}

TEST_P(ScriptEndpointTest, ASecondSignInPutsTheFirstElsewhereAlsoAfterARestart) {
    const HttpPlayer first = Tamer("Mali");
    // The copy shares the id and token and differs only in its session, like the same player on a
    // second device.
    HttpPlayer second = first;
    second.session = std::string(32, 'b');
    second.Call("load");
    // After the restart, the order of the sessions can only be known from the store.
    Server().Restart();
    // The displaced session sends batch 2 and must not use the number up: the second session sends
    // its own batch 2 next and has it applied.
    EXPECT_EQ(first.Call("events", {{"events", Json::array()}}, 2)["elsewhere"], true);
    EXPECT_EQ(second.Call("events", {{"events", Json::array()}}, 2)["lastBatch"], 2);
}

TEST_P(ScriptEndpointTest, BadCallsGetAnErrorAndChangeNothing) {
    const HttpPlayer mali = Tamer("Mali");
    const Json before = mali.Call("load");
    // Becomes valid JSON once the table below adds a last key and the brace. At about 189 KB it is
    // refused for its bulk and not for its form.
    std::string manyKeys = "{";
    for (int i = 0; i < 20'000; ++i) manyKeys += fmt::format("\"{}\":0,", i);
    // A parser that calls itself for each bracket would run out of stack here.
    const std::string deep(100'000, '[');
    // The id goes in without quotes, so that the cases can try numbers no batch may have:
    // 9223372036854775808 is one more than a signed 64-bit integer holds, and 1e999 is beyond a
    // double.
    const auto withId = [](const char* id) {
        return fmt::format(R"({{"action":"events","payload":"{{}}","batchId":{}}})", id);
    };

    const std::pair<std::string, int> envelopes[]{
        {"", 400},
        {"[]", 400},
        {R"({"action":"load")", 400},
        {deep, 400},
        {"{\"action\":\"\xff\xfe\",\"payload\":\"{}\",\"batchId\":0}", 400},
        {R"({"action":7,"payload":"{}","batchId":0})", 400},
        {R"({"action":"load","payload":{},"batchId":0})", 400},
        {withId("1e999"), 400},
        {withId("NaN"), 400},
        {withId("2.5"), 400},
        {withId("9223372036854775808"), 400},
        {manyKeys + "\"\":0}", 413},
        {std::string(2'000'000, ' '), 413},
    };
    for (const auto& [body, status] : envelopes) {
        const net::HttpResponse response = Post(body, mali.token);
        EXPECT_EQ(response.status, status) << body.substr(0, 80);
        EXPECT_TRUE(Must(base::ParseJson(response.body))["error"].is_string());
    }

    // Carries the player's real session, so that a refusal is owed to the rest of the payload and
    // not to a strange session.
    const auto own = [&](const char* rest) { return fmt::format(R"({{"_sid":"{}",{}}})", mali.session, rest); };
    const net::ScriptCall refused[]{
        {"events", "not JSON", 2},
        {"events", deep, 2},
        {"events", own(R"("events":"many")"), 2},
        {"conquer", own(R"("all":true)"), 2},
        {"capture", own(R"("memberId":"nobody","hp01":0.1,"wildLevel":3)"), 2},
        {"gacha", own(R"("banner":"dreamy","count":1e30)"), 2},
        {"leaderboard", own(R"("board":"richest","limit":10)")},
        {"profile", own(R"("playerId":[])")},
        {"report", own(R"("target":"x","name":"","reason":"dislike","map":"","room":"","lines":[])")},
    };
    // These envelopes are sound, so the refusal is read from `ok` in the answer and not from the
    // HTTP status.
    for (const net::ScriptCall& call : refused) {
        EXPECT_EQ(Must(base::ParseJson(Post(call.Body(), mali.token).body))["ok"], false) << call.Body().substr(0, 120);
    }

    // A new character would replace Mali's record if one of the tokens were let through: none at
    // all, one of 64 zeros, and her id, which leaderboards show to others.
    const net::ScriptCall startOver{"newCharacter", own(R"("gender":"male","name":"Thief")"), 2};
    for (const std::string& token : {std::string(), std::string(64, '0'), mali.id}) {
        EXPECT_EQ(Post(startOver.Body(), token).status, 401);
    }
    // Compares the whole answer, so a change to any part of it by the calls above would show.
    EXPECT_EQ(mali.Call("load"), before);
}

TEST_P(ScriptEndpointTest, RanksPlayersAndShowsTheirProfiles) {
    std::vector<HttpPlayer> players;
    for (const int level : {7, 30, 7, 12}) {
        core::SaveData save = core::SaveData::NewCharacter("male");
        // The name is made before the player is added, so the player at index 3 is "Tamer 3".
        save.playerName = fmt::format("Tamer {}", players.size());
        save.tamer.level = level;
        players.emplace_back(Server().Url()).Call("import", {{"save", Json::parse(save.ToJson())}});
    }
    const Json ask{{"board", "tamer_level"}, {"limit", 2}};
    const Json top = players[0].Call("leaderboard", ask)["entries"];
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]["playerId"], players[1].id);
    // The thousands of the score are the level, so level 30 scores from 30,000 to 30,999. The rest
    // is left open, which is why the next check takes the score from the answer itself.
    EXPECT_EQ(top[0]["score"].get<int>() / 1000, 30);
    EXPECT_EQ(top[1], Json({{"rank", 2},
                            {"playerId", players[3].id},
                            {"name", "Tamer 3"},
                            {"score", top[1]["score"]},
                            {"level", 12},
                            {"gender", "male"}}));

    for (const HttpPlayer& player : players) {
        // Ranks start at 1 and must match the place in the list, also for the two players who tie
        // at level 7.
        const Json page = player.Call("leaderboard", {{"board", "tamer_level"}, {"limit", 1'000'000}});
        EXPECT_EQ(page["entries"][page["me"]["rank"].get<int>() - 1]["playerId"], player.id);
    }
    const HttpPlayer newcomer(Server().Url());
    EXPECT_EQ(newcomer.Call("leaderboard", ask)["me"]["found"], false);
    EXPECT_EQ(newcomer.Call("profile", {{"playerId", players[1].id}})["profile"]["tamerLevel"], 30);
    EXPECT_EQ(newcomer.Call("profile", {{"playerId", "nobody"}})["profile"]["found"], false);
}

}  // namespace
}  // namespace test
