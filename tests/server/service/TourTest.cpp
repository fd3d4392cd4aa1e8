/*
 * Plays one player's session in the wire format, first with honest steps and then with gains that
 * were never earned. Queue sends an action as the next numbered batch, Send wraps one event in
 * such a batch, and Play also expects that nothing was rejected. They share `batchId`, so numbered
 * calls have to go through them. Levels, rewards and species come from the loaded tables where the
 * steps depend on them.
 */
#include "core/quests/QuestCatalog.h"
#include "server/progression/Script.h"
#include "server/service/ServiceTest.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using base::Json;

/// One player's way through every queued action, event and claim, as the game writes them on the wire.
class TourTest : public ServiceTest {
protected:
    TourTest() { player.CreateCharacter("Mali"); }

    // `ok` tells only that the batch was taken. An event inside it may still be listed under
    // `rejected`, so callers look there themselves.
    Json Queue(const char* action, Json payload) {
        Json answer = player.Call(action, std::move(payload), ++batchId);
        EXPECT_EQ(answer["ok"], true) << answer["error"];
        return answer;
    }

    Json Send(Json event) { return Queue("events", {{"events", Json::array({std::move(event)})}}); }

    // One batch for each event, so that a rejection points to the event that caused it.
    void Play(std::initializer_list<Json> events) {
        for (const Json& event : events) EXPECT_EQ(Send(event)["rejected"], Json::array()) << event;
    }

    // Skips "embit", which the player already owns from the first event. The tables must hold
    // another spawner with a partner, as the result is dereferenced unchecked.
    const core::SpawnerKind& FirstCapturable() const {
        return *std::ranges::find_if(script.Tables().spawners, [&](const core::SpawnerKind& kind) {
            return script.Tables().FindPartner(kind.species) && kind.species != "embit";
        });
    }

    const server::Script script = Must(server::Script::Load());
    // Refers into the tables of `script`, so it has to be declared after it.
    const core::SpawnerKind& weakest = script.Tables().spawners.front();
    // Starts the server while the fixture is being built, so a test body comes too late to change
    // `settings`.
    HttpPlayer player{Server().Url()};
    int batchId = 1;
};

TEST_F(TourTest, HonestPlayIsAcceptedAndKept) {
    // The order matters: the first event gives the member that fights, the kill comes before its
    // gold and loot, and the boots are bought before they are sold. A new player's claim of "s01"
    // is rejected, as the other test shows, so it stands after the deeds.
    Play({{{"t", "first"}, {"memberId", "embit"}},
          {{"t", "prefs"}, {"prologueDone", true}},
          {{"t", "name"}, {"name", "มะลิ"}},
          {{"t", "visit"}, {"scene", weakest.scene}},
          {{"t", "kill"}, {"lvl", weakest.level}, {"exp", weakest.exp}, {"active", "embit"}},
          {{"t", "gold"}, {"amount", weakest.gold}},
          {{"t", "loot"}, {"id", weakest.loot.front().itemId}},
          {{"t", "use"}, {"id", "bond_tonic"}},
          {{"t", "talk"}, {"npc", core::QuestCatalog::Ren}},
          {{"t", "quest_claim"}, {"id", "s01"}},
          {{"t", "quest_accept"}, {"id", "n01"}},
          {{"t", "career_learn"}, {"id", "harmonist"}},
          {{"t", "skill"}, {"id", "cheer"}},
          {{"t", "boss_defeat"}, {"id", "sperm_cell"}, {"secs", 90}},
          {{"t", "buy"}, {"offer", "traveler_boots"}},
          {{"t", "sell"}, {"id", "traveler_boots"}},
          {{"t", "faint"}, {"memberId", "embit"}}});

    Server().ChangeRecord(player.id, [](core::SaveData& record) { record.purse.AddGems(100); });
    EXPECT_EQ(Queue("gacha", {{"banner", "dreamy"}, {"count", 1}})["gacha"]["results"].size(), 1);

    const core::SpawnerKind& wild = FirstCapturable();
    // A capture can miss even with so little health left, so it is tried until it succeeds, with
    // the clock moved six seconds after each miss. A failed check ends the loop as well.
    const Json capture{{"memberId", wild.species}, {"hp01", 0.01}, {"wildLevel", wild.level}};
    while (Queue("capture", capture)["captured"] != true && !HasFailure()) Skip(6s);

    // Two days pass on the test's clock, so that the collecting and hatching below need no real
    // waiting.
    Skip(48h);
    Play({{{"t", "collect"}},
          {{"t", "hatch"}, {"memberId", wild.species}},
          {{"t", "box"}, {"memberId", "embit"}},
          {{"t", "team"}, {"memberId", "embit"}}});

    // What is loaded from here on comes from the store. `lastBatch` must equal `batchId`, which
    // shows that the last batch was kept too.
    Server().Restart();
    Json loaded = player.Call("load");
    EXPECT_EQ(loaded["lastBatch"], batchId);
    EXPECT_EQ(loaded["state"]["playerName"], "มะลิ");
    EXPECT_EQ(loaded["state"]["ownedMembers"], Json::array({"embit", wild.species}));
}

TEST_F(TourTest, ForgeriesAreRejectedAndGainNothing) {
    const Json summary = player.Call("load")["summary"];
    // Each event has a valid form but claims what this new player has not earned, such as 99,999
    // experience for a kill at level 1.
    const Json forgeries[]{
        {{"t", "gold"}, {"amount", 1'000'000}},         {{"t", "kill"}, {"lvl", 1}, {"exp", 99'999}, {"active", ""}},
        {{"t", "loot"}, {"id", "sword_eternal_light"}}, {{"t", "quest_claim"}, {"id", "s01"}},
        {{"t", "hatch"}, {"memberId", "astrowl"}},      {{"t", "boss_defeat"}, {"id", "pyroclast"}, {"secs", 1}},
    };
    for (const Json& event : forgeries) {
        // Queue expects `ok` even here: the batch is accepted, its event is listed as rejected,
        // and the summary stays as it was before the first forgery.
        Json answer = Send(event);
        EXPECT_EQ(answer["rejected"][0]["t"], event["t"]);
        EXPECT_EQ(answer["summary"], summary) << event;
    }
}

}  // namespace
}  // namespace test
