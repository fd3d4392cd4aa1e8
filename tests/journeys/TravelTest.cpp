/*
 * Follows the tamer between maps: through gates, by direct calls to SceneTravel, through failed
 * loads and through reloads that fall into a travel. GateJourney supplies the helpers and walks
 * the shipped maps, while TravelJourney lays small scenes over them whose spots are known to the
 * metre. Most journeys start a travel, wait until SceneTravel is no longer busy, and then compare
 * the scene, the place, the music and the stored record. The waits are chosen around the game's
 * own intervals, such as the five seconds between two stored spots, so they can't be shortened
 * freely.
 */
#include "base/Files.h"
#include "core/TirvastInfo.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/graphics/Text.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerSync.h"
#include "game/field/movement/TamerMotor.h"
#include "game/world/audio/GameAudio.h"
#include "game/world/travel/SceneTravel.h"
#include "journeys/FieldJourney.h"

namespace test {

using engine::Vec3, game::SceneTravel, testing::ElementsAre;

class GateJourney : public FieldJourney {
protected:
    static const std::string& Scene() { return engine::Service<engine::Scenes>().ActiveName(); }
    static float DistanceTo(const Vec3& spot) { return engine::FlatDistance(Tamer().Position(), spot); }
    static std::vector<std::string> Music() {
        std::vector<std::string> names;
        for (const engine::Voice& voice : engine::Service<engine::Mixer>().Playing()) {
            if (voice.loop) names.push_back(voice.clip->Path());
        }
        return names;
    }

    // The travel must have begun before this is called, since an idle SceneTravel ends the wait at
    // once. The extra second gives the arrival time to finish.
    void UntilTravelEnds() {
        Until([] { return !SceneTravel::Busy(); }, "the end of the travel");
        Wait(1);
    }

    const std::string capital{core::TirvastInfo::CapitalScene}, forest{core::TirvastInfo::ForestScene};
};

/// Two small scenes stand in for the capital and the forest, and a damaged one for the volcano.
class TravelJourney : public GateJourney {
protected:
    // The copies take the names of the real maps, so the gates and the game's constants lead to
    // them unchanged. Each scene needs its file in both folders. The volcano is a lone opening
    // brace, which no JSON reader accepts, so its load fails.
    TravelJourney() {
        contentOnTop = standIns.Path();
        for (const char* folder : {"scenes", "uses/scenes"}) {
            create_directories(contentOnTop / folder);
            const std::filesystem::path source = base::ContentFolder() / "tests" / folder;
            copy(source / "Town.json", contentOnTop / folder / (capital + ".json"));
            copy(source / "Woods.json", contentOnTop / folder / (forest + ".json"));
        }
        EXPECT_TRUE(base::WriteFileAtomically(contentOnTop / "scenes/Tirvast_Volcano.json", "{"));
    }

    void StepInto(std::string_view gate) { StandAt(engine::World::Current().Find(gate)->Position()); }

    TemporaryFolder standIns;
};

TEST_F(GateJourney, TheThreeMapsAreWalkedThereAndBackAndTheMusicChanges) {
    const std::string volcano = "Tirvast_Volcano";
    Enter(forest);
    // The rows are one route and can't be reordered: each gate is looked up in the scene that the
    // row before it reached.
    for (const auto& [name, scene, music] : {std::tuple("CapitalGate", capital, "capitalDay"),
                                             {"VolcanoGate", volcano, "secretForest"},
                                             {"CapitalGate", capital, "capitalDay"},
                                             {"ForestGate", forest, "secretForest"}}) {
        const Vec3 gate = engine::World::Current().Find(name)->Position();
        Walk(gate.x, gate.z);
        UntilTravelEnds();
        // Time for the old piece to fade, since exactly one looping voice is accepted.
        Wait(4);
        ASSERT_EQ(Scene(), scene);
        EXPECT_THAT(Music(), ElementsAre(music));
        EXPECT_LT(DistanceTo(Partner().Position()), 4);
    }
    Settle();
    EXPECT_EQ(Record().lastScene, forest);
}

TEST_F(TravelJourney, GatesLeadThereAndBackAndARestartResumesOnTheSpot) {
    Enter(capital);
    EXPECT_THAT(Music(), ElementsAre("capitalDay"));
    Walk(96, 5);
    Until("Traveling to Forest of Secrets...");
    // A second travel is refused while the first is under way, so it can't replace the
    // destination.
    EXPECT_FALSE(SceneTravel::Go(capital, "from_woods", ""));
    Wait(2);
    // The old scene is still active two seconds in, behind the loading screen; the new one follows
    // later.
    EXPECT_EQ(Scene(), capital);
    UntilTravelEnds();

    UntilToast("Birdsong");
    EXPECT_EQ(Scene(), forest);
    EXPECT_LT(DistanceTo({20, 0, 20}), .3f);
    EXPECT_NEAR(Tamer().Owner().Yaw(), 180, 1);
    EXPECT_LT(DistanceTo(Partner().Position()), 4);
    // The object that carries the travel stays in the world, but its texts must be gone, or the
    // loading screen would still cover the game.
    EXPECT_FALSE(engine::World::Current().Find("~SceneTravel")->GetInChildren<engine::Text>());
    Wait(3);
    EXPECT_THAT(Music(), ElementsAre("secretForest"));

    StepInto("TownGate");
    UntilTravelEnds();
    EXPECT_LT(DistanceTo({90, 0, -30}), .3f);
    Walk(100, -20);
    // Longer than the five seconds between two stored spots, so that each stop is noted. The
    // second leg runs along x, which leaves the tamer facing 90 degrees for the check after the
    // restart.
    Wait(6);
    Walk(110, -20);
    Wait(6);
    Settle();
    EXPECT_EQ(Record().lastScene, capital);
    Reenter(capital);
    // The tolerance is a little more than the metre and a half that the tamer may move without a
    // new spot being stored.
    EXPECT_LT(DistanceTo({110, 0, -20}), 1.6f);
    EXPECT_NEAR(Tamer().Owner().Yaw(), 90, 5);
}

TEST_F(TravelJourney, AMapAtHandStillFillsTheBarForItsTimeFromNothing) {
    Enter(capital);
    ASSERT_TRUE(SceneTravel::Go(forest, "from_town", ""));
    Until("Traveling...");
    EXPECT_TRUE(Sees("0%"));
    // Taken while the bar shows 0%. The small scene loads quickly, so the 2.4 seconds are the
    // bar's own time and not the load's.
    const double began = engine::Time::Real();
    Until("Entering the world...");
    EXPECT_TRUE(Sees("100%"));
    EXPECT_NEAR(engine::Time::Real() - began, 2.4, .1) << "the bar never fills sooner";
    UntilTravelEnds();
}

TEST_F(TravelJourney, TheSpotIsStoredEveryFiveSecondsOnceTheTamerHasMovedAMetreAndAHalf) {
    Enter(capital);
    Wait(6);
    const Vec3 first = Tamer().Position();
    EXPECT_EQ(std::tuple(Record().lastScene, Record().hasLastPos), std::tuple(capital, true));
    const float stored = Record().lastX;

    // Both steps are measured from `first`, the stored spot. 1.4 stays under the limit and stores
    // nothing, so the reference doesn't move, and 1.6 then lies beyond it.
    StandAt(first + Vec3(1.4f, 0, 0));
    Wait(5);
    EXPECT_EQ(Record().lastX, stored);
    StandAt(first + Vec3(1.6f, 0, 0));
    Wait(5);
    EXPECT_NEAR(Record().lastX, first.x + 1.6f, .05f);
}

TEST_F(TravelJourney, AFailedTravelIsTriedAgainUntilThePlayerLeavesTheGateAndTheRecordIsAsItWas) {
    ExpectTrouble("Tirvast_Volcano did not load");
    Enter(capital);
    Wait(5);
    StepInto("VolcanoGate");
    Until("Traveling to Tirvast_Volcano...");
    // The record names the destination as soon as the travel begins. After the failure it has to
    // be set back, or the next start would lead to a map that can't be loaded.
    EXPECT_EQ(Record().lastScene, "Tirvast_Volcano");
    Until("Couldn't load the map");
    Until([] { return !SceneTravel::Busy(); }, "the cover to lift");
    Until(SceneTravel::Busy, "the gate to try again", 1);

    // The tamer leaves during the second try. That try still runs to its end, but no third follows
    // in the next five seconds, and stepping in again later starts a travel at once.
    Walk(80, -20);
    Until([] { return !SceneTravel::Busy(); }, "the second cover to lift");
    Wait(5);
    EXPECT_FALSE(SceneTravel::Busy());
    Settle();
    EXPECT_EQ(Record().lastScene, capital);
    EXPECT_TRUE(Record().hasLastPos);
    StepInto("VolcanoGate");
    EXPECT_TRUE(SceneTravel::Busy());
}

TEST_F(TravelJourney, AReloadThatFallsIntoATravelDoesNotOvertakeIt) {
    ExpectTrouble("disagree");
    Enter(capital);
    Settle();
    // Changed behind the game's back, so that the next answer disagrees with what the game holds
    // and calls for a reload.
    Server().ChangeRecord(game::CloudSync::PlayerId(), [](core::SaveData& record) { record.purse.Add(500); });
    const int firstLoad = engine::Service<engine::Scenes>().ActiveId();
    StepInto("ForestGate");
    ASSERT_TRUE(game::ServerSync::Reloading);
    UntilTravelEnds();
    Wait(3);

    EXPECT_EQ(Scene(), forest);
    // The id rises by one with each load. One step means that the travel's load also served as the
    // reload; the three seconds before this leave room for a late second one.
    EXPECT_EQ(engine::Service<engine::Scenes>().ActiveId(), firstLoad + 1);
    EXPECT_LT(DistanceTo({20, 0, 20}), .3f);
    EXPECT_FALSE(game::ServerSync::Reloading);
}

TEST_F(TravelJourney, WithoutItsLoadingScreenATravelFadesThroughBlack) {
    // Another template's content takes the place of the loading screen, so the travel finds
    // nothing there to show its bar on.
    ASSERT_TRUE(
        base::WriteFileAtomically(contentOnTop / "templates/TravelLoading.json",
                                  *base::ReadFile(base::ContentFolder() / "baked/templates/World/GroundRing.json")));
    ExpectTrouble("no ArrivalPoint 'nowhere'");
    Enter(capital);
    EXPECT_FALSE(SceneTravel::Go("Atlantis", "shore", ""));
    UntilToast("Destination map not found");
    EXPECT_TRUE(SceneTravel::Go(forest, "nowhere", ""));
    // Shorter than the 2.4 seconds of the bar, so arriving by now shows that the fade was used.
    // The unknown arrival point is reported but doesn't stop the travel.
    Wait(1.5);
    EXPECT_EQ(Scene(), forest);
    EXPECT_FALSE(SceneTravel::Busy());
}

TEST_F(TravelJourney, GatesWithinTheTownAndTheRestPoint) {
    Enter(capital);
    StepInto("ClosedGate");
    Wait(4);
    // A closed gate repeats its message while someone stands in it, but at intervals: twice in
    // four seconds and not in each frame.
    EXPECT_EQ(std::ranges::count(toasts, "East Warp Gate — not open yet"), 2);

    StepInto("SideGate");
    UntilToast("Warped out of town");
    EXPECT_LT(DistanceTo({135, 0, 0}), .3f);

    Tamer().Kill();
    // Checked without a wait: the tamer is at the rest point as soon as the call returns.
    EXPECT_LT(DistanceTo({90, 0, -30}), .3f);
}

TEST_F(TravelJourney, TheCapitalsMusicFollowsThePlaceAndTheHour) {
    Enter(capital);
    const auto heardAt = [&](float x) {
        StandAt({x, 0, 0});
        Wait(5);
        return Music();
    };
    EXPECT_THAT(heardAt(124), ElementsAre("capitalDay"));
    EXPECT_THAT(heardAt(128), ElementsAre("wildFields"));
    Skip(14 * 60);
    // Night has come, yet 122 still belongs to the wild fields for someone coming from outside.
    // Back in town at 118 the piece is the night's.
    EXPECT_THAT(heardAt(122), ElementsAre("wildFields"));
    EXPECT_THAT(heardAt(118), ElementsAre("capitalNight"));

    game::GameAudio::SetMusicVolume(1.5f);
    // The volume is capped at 1, whatever is asked for.
    EXPECT_EQ(engine::Service<engine::Mixer>().Playing().front().volume, 1.f);
}

}  // namespace test
