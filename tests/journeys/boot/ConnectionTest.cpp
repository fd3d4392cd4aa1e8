/*
 * Puts the link between game and server under strain: lost, slow, taken over by a second device,
 * or in disagreement about the record. The server is stopped, stalled or has its record changed
 * directly, and the game must recover without losing or repeating anything. Two numbers tell most
 * of the story: the server's lastBatch, which rises with each batch it takes, and the scene's
 * ActiveId, which rises with each load. Counts and ids are noted before the trouble begins and
 * compared afterwards.
 */
#include "engine/platform/Time.h"
#include "game/account/ServerApi.h"
#include "game/world/travel/SceneTravel.h"
#include "game/world/travel/WarpGate.h"
#include "journeys/boot/BootJourney.h"
#include "support/server/HttpPlayer.h"

namespace test {
namespace {

using engine::Time;
using game::CloudSync, game::ServerSync;

class Connection : public BootJourney {
protected:
    // The tonic is taken from the game's own inventory and then reported. Both halves are needed,
    // or game and server would count differently.
    void UseTonic() {
        ASSERT_TRUE(The<game::SaveSession>().Inventory.TryConsume("bond_tonic", 1));
        ServerSync::Use("bond_tonic");
    }

    /// Speaks to the server as the game itself.
    HttpPlayer Twin() {
        // Token and session are both the game's, so the server sees the same device and throws
        // nobody out. A player with the token alone counts as another device, as the kick test
        // below shows.
        HttpPlayer twin(Server().Url());
        twin.token = CloudSync::Accounts().Token();
        twin.session = game::ServerApi::SessionId();
        return twin;
    }

    /// So that a stalled call ends by the game's time limit, and on no machine by that of its socket.
    void WaitInOneFrame(double seconds) {
        Wait(.1);
        // One long step moves the game's clock by the whole time while hardly any real time
        // passes. The short waits around it let the call go out before and its result be handled
        // after.
        engine::World::Current().Step(seconds);
        Wait(.1);
    }

    /// Any answer of the server's comes with its record.
    void Ping() {
        // The name is the one the player already has, so nothing changes, but the answer makes the
        // game compare its record with the server's.
        ServerSync::Simple("name", "name", save.playerName);
        Settle();
    }
};

TEST_F(Connection, ALostServerPausesTheGameAndOnItsReturnNothingIsLostOrCountedTwice) {
    Enter();
    Settle();
    const int tonics = The<game::SaveSession>().Inventory.Count("bond_tonic");
    const HttpPlayer twin = Twin();
    // Noted before the loss, because the twin later has to send under the very number that the
    // game's unanswered batch carries, lastBatch + 1.
    const std::int64_t lastBatch = twin.Call("load")["lastBatch"];

    Server().Stop();
    ExpectTrouble("Server call 'events' failed");
    UseTonic();
    UntilToast("Lost connection to the server", 1);
    UseTonic();
    // Slow motion must not delay the pause: after 9 seconds the game still runs, and two seconds
    // later it stands still. The scale is set back to 1 before the check, so a Delta of zero comes
    // from the pause and not from the scale.
    Time::SetScale(.3f);
    Wait(9);
    EXPECT_GT(Time::Delta(), 0.f);
    Wait(2);
    Time::SetScale(1.f);
    UntilToast("Lost connection to the server", 1);
    Step();
    EXPECT_EQ(Time::Delta(), 0.f);

    // The first try did arrive after all; only its answer was lost.
    Server().Restart();
    // The server now holds the first tonic under this number. When the game sends the same batch
    // again, it must be recognised: two tonics are gone in the end, not three.
    twin.Call("events", base::Json::parse(R"({"events": [{"t": "use", "id": "bond_tonic"}]})"), lastBatch + 1);
    UntilToast("Reconnected to the server");
    Settle();
    EXPECT_FLOAT_EQ(Time::Delta(), FrameSeconds);
    Reenter();
    EXPECT_EQ(The<game::SaveSession>().Inventory.Count("bond_tonic"), tonics - 2);
}

TEST_F(Connection, ASlowServerThatGetsABatchTwiceCountsItOnce) {
    Enter();
    Settle();
    const int tonics = The<game::SaveSession>().Inventory.Count("bond_tonic");

    StallServer(true);
    UseTonic();
    // One second short of the limit the call still counts as under way. The message has to follow
    // within the next two.
    WaitInOneFrame(ServerSync::CallTimeoutSeconds - 1);
    EXPECT_FALSE(ServerSync::ConnectionLost());
    UntilToast("Lost connection to the server", 2);
    UseTonic();
    Wait(2);

    // The held call and its repetition can now both reach the server, and the batch must count
    // once.
    StallServer(false);
    Settle();
    EXPECT_FALSE(ServerSync::ConnectionLost());
    Reenter();
    EXPECT_EQ(The<game::SaveSession>().Inventory.Count("bond_tonic"), tonics - 2);
}

TEST_F(Connection, ASignInThatIsAnsweredTooLateHasFailedAndTheNextTapTriesAgain) {
    PlaySaved();
    Restart();
    ReachTitle();
    StallServer(true);
    Tap("TapArea");
    WaitInOneFrame(ServerSync::LoginTimeoutSeconds - 1);
    EXPECT_TRUE(Sees("Connecting to the server"));
    Until("You must be online to play");
    Look("offline");

    StallServer(false);
    Wait(1);
    // The late answer has had a second to arrive and must not sign the player in behind the
    // message; a new tap has to do that.
    EXPECT_FALSE(ServerSync::Active);
    Tap("TapArea");
    Until("Your character");
}

TEST_F(Connection, AKickOnAJourneyWaitsForTheArrivalAndNoGateLeadsOnFromThere) {
    using core::TirvastInfo, game::SceneTravel;
    PlaySaved();
    const int loads = engine::Service<engine::Scenes>().ActiveId();
    HttpPlayer second(Server().Url());
    second.token = CloudSync::Accounts().Token();
    // Loading with the same token but without the game's session makes this the newer device, and
    // the game's own session is over.
    second.Call("load");

    ExpectTrouble("signed in on another device");
    StandAt(The<game::WarpGate>().Owner().Position());
    UntilToast("This account signed in on another device");
    Wait(1);
    Look("travel");
    Until([] { return !SceneTravel::Busy(); }, "the arrival");
    EXPECT_EQ(Scene(), TirvastInfo::CapitalScene);
    EXPECT_FALSE(SceneTravel::Go(std::string(TirvastInfo::ForestScene), "", ""));

    Until("Tap the screen to play here instead");
    // Two loads: the journey itself, which is allowed to arrive, and then the return to the title.
    // Cutting the journey short would put two scene changes in each other's way.
    EXPECT_EQ(engine::Service<engine::Scenes>().ActiveId(), loads + 2);
    Wait(1);
    Look("kicked");
    SignIn();
    Wait(1);
    Settle();
    EXPECT_TRUE(SceneTravel::Go(std::string(TirvastInfo::CapitalScene), "", ""));
}

TEST_F(Connection, GoldChangedOnTheServerReloadsADownloadedSceneOnceAtTheSameSpot) {
    PlaySaved();
    Walk(4, -6);
    // The reload puts the tamer at the stored spot, so the spot has to be up to date before the
    // disagreement begins.
    Until([] { return std::abs(Record().lastZ + 6) < .3f; }, "the place to be noted");
    Settle();
    const engine::Vec3 spot = Tamer().Owner().Position();
    const int loads = engine::Service<engine::Scenes>().ActiveId();

    Server().ChangeRecord(CloudSync::PlayerId(), [](core::SaveData& record) { record.purse.gold = 777; });
    ExpectTrouble("The game and the server disagree");
    Ping();
    UntilToast("Loading the correct data");
    Wait(8);
    // The second question comes after the reload, when both sides hold 777. It must find nothing
    // to correct, so the count of loads stays at one more.
    Ping();
    Wait(8);
    EXPECT_EQ(engine::Service<engine::Scenes>().ActiveId(), loads + 1);
    EXPECT_EQ(Scene(), core::TirvastInfo::ForestScene);
    EXPECT_EQ(Record().purse.gold, 777);
    EXPECT_LT(engine::FlatDistance(Tamer().Owner().Position(), spot), .5f);
    EXPECT_FALSE(ServerSync::Reloading);
}

TEST_F(Connection, ADisagreementThatComesUpOnAJourneyLoadsNoSceneOfItsOwn) {
    Enter();
    Settle();
    const int loads = engine::Service<engine::Scenes>().ActiveId();
    Server().ChangeRecord(CloudSync::PlayerId(), [](core::SaveData& record) { record.purse.gold = 777; });
    ExpectTrouble("The game and the server disagree");
    // The journey begins before the answer with the other gold comes in. Its own load then brings
    // the right record, and a second load would show as loads + 2.
    game::SceneTravel::Go(std::string(core::TirvastInfo::ForestScene), "", "");
    Ping();
    Until([] { return !game::SceneTravel::Busy(); }, "the arrival");
    Wait(3);
    EXPECT_EQ(engine::Service<engine::Scenes>().ActiveId(), loads + 1);
    EXPECT_EQ(Scene(), core::TirvastInfo::ForestScene);
    EXPECT_EQ(Record().purse.gold, 777);
}

TEST_F(Connection, AnAnswerInWhichAnEggStillWaitsDoesNotMakeItReady) {
    const std::int64_t hour = base::Ticks(std::chrono::hours(1)).count();
    const core::EggRecord nested{.memberId = "ripplet",
                                 .durationTicks = hour,
                                 .nestIndex = 0,
                                 .captured = true,
                                 .hatchUtcTicks = DrivenClock::FirstMorning.count() + hour};
    save.eggs = {std::make_shared<core::EggRecord>(nested)};
    Enter();
    Settle();
    // Read from the game after the server's first answer, as the value that the next answer must
    // not disturb.
    const std::int64_t hatchTime = Record().eggs.at(0)->hatchUtcTicks;

    // With every nest taken, the server cannot put the egg back before it answers.
    Server().ChangeRecord(CloudSync::PlayerId(), [&](core::SaveData& record) {
        // Each egg gets a record of its own, copied from `nested`, until all nests are full. The
        // first egg then loses its nest and its hatching time.
        for (int nest = 0; nest < record.nestSlots; ++nest) {
            const core::Egg other = record.eggs.emplace_back(std::make_shared<core::EggRecord>(nested));
            other->memberId = fmt::format("other{}", nest);
            other->nestIndex = nest;
        }
        record.eggs.at(0)->nestIndex = core::EggRecord::NoNest;
        // Zero lies far in the past. Taken over as it stands, it would make the egg ready to hatch
        // at once.
        record.eggs.at(0)->hatchUtcTicks = 0;
    });
    ExpectTrouble("The game and the server disagree");
    Ping();
    EXPECT_EQ(Record().eggs.at(0)->hatchUtcTicks, hatchTime);
}

TEST_F(Connection, ANameWithControlCharactersSpoilsNoBatch) {
    Enter();
    ExpectTrouble("Server rejected 'name'");
    // A line break, a quotation mark, a control character and a backslash all need escaping in
    // JSON. The name is refused by itself, and the tonic sent after it must go through without
    // trouble.
    ServerSync::Simple("name", "name", "a\n\"\x01\\");
    UseTonic();
    Settle();
}

TEST_F(Connection, UnchangedPreferencesGoOnceAndAStoredSpotAtMostEveryThirtySeconds) {
    Enter();
    Settle();
    const HttpPlayer twin = Twin();
    // Asks the server as the twin, whose shared session lets it look without disturbing the game.
    const auto batches = [&] { return twin.Call("load")["lastBatch"].get<std::int64_t>(); };
    const auto persist = [&](bool hasLastPos) {
        Record().hasLastPos = hasLastPos;
        The<game::SaveSession>().Persist();
        Settle();
        return batches();
    };
    // The starting count, with the preferences sent and no spot to store. The same state again
    // adds no batch; the first spot adds one. With a limit of thirty seconds, nothing more goes
    // out after 25, and after 31 the next spot does.
    const std::int64_t unplaced = persist(false);
    EXPECT_EQ(persist(false), unplaced);
    EXPECT_EQ(persist(true), unplaced + 1);
    EXPECT_EQ(persist(true), unplaced + 1);
    Wait(ServerSync::PositionSendSeconds - 5);
    EXPECT_EQ(persist(true), unplaced + 1);
    Wait(6);
    EXPECT_EQ(persist(true), unplaced + 2);
}

}  // namespace
}  // namespace test
