/*
 * Plays a new player's game from sign-in to the last quest by taps and keys. The errands are loops
 * built on Keep, which checks twice a second whether the goal is met and acts again if not, so a
 * fight on the way or a tap that did nothing costs time and not the test. HeadFor is the step that
 * walking, travelling and hunting share, and Hunt serves both levelling and catching. TravelTo
 * counts the arrivals, from which the test tells at its end whether a scene was loaded more often
 * than it was travelled to.
 */
#include "game/field/quests/QuestService.h"
#include "game/field/wild/Capturable.h"
#include "game/story/PrologueDirector.h"
#include "game/world/travel/SceneTravel.h"
#include "game/world/travel/WarpGate.h"
#include "journeys/boot/BootJourney.h"

namespace test {
namespace {

using core::TirvastInfo, engine::Key, engine::Vec3, engine::World, game::Combatant;

// Tonic is for a weak partner, Catalyst for an egg that is to hatch.
constexpr Key Attack = Key::Space, Skill = Key::Z, Cheer = Key::C, Guard = Key::V, Capture = Key::E;
constexpr Key Tonic = Key::Digit1, Catalyst = Key::Digit3;
// The limit of one Keep. Hunt can spend it twice, once on the walk and once on the fight.
constexpr double LongestErrandSeconds = 240;

/// A player who reads the world to decide, but acts only by taps and keys.
class PlayThrough : public BootJourney {
protected:
    // The name must be that of an entity in the current world. It is looked up at each call, since
    // travel replaces the world.
    static Vec3 PlaceOf(std::string_view name) {
        return engine::Ref<engine::Entity>(World::Current().Find(name))->Position();
    }

    /// Does `act` twice a second.
    void Keep(const std::function<void()>& act, const std::function<bool()>& done, std::string_view errand) {
        // The goal is checked before the act, so an errand that is already done presses nothing.
        const auto turn = [&] {
            if (done()) return true;
            act();
            Wait(.5);
            return false;
        };
        Until(turn, errand, LongestErrandSeconds);
    }

    void HearTheStory() {
        const auto readOn = [this] { Tap(Vec2(40, 400)); };
        Keep(readOn, [] { return Shown("Tag_0"); }, "the eggs");
        Wait(1);
        Tap("Tag_0");
        Until([] { return Shown("~StoryUI/Confirm"); }, "the question");
        Tap("Confirm/Choose");
        // The story has no last page to wait for: it is over once its director is gone from the
        // world.
        Keep(readOn, [] { return !World::Current().Find<game::PrologueDirector>(); }, "the story's end");
        Until("1 / 14");
        Tap("Skip");
    }

    void TendThePartner() {
        // There may be no active partner, and then nothing is pressed.
        const Combatant* partner = The<game::TamerCombat>().ActivePartner();
        if (partner && partner->Hp01() < .2f) Press(Tonic);
    }

    void HeadFor(const Vec3& place) {
        TendThePartner();
        // A walk under way is left alone; one that ended early, as by a fight, is begun again at
        // the next turn.
        if (!The<game::TamerMotor>().HasDestination()) TapOnTheMap(place);
    }

    void GoTo(std::string_view name) {
        // Aims 3 short of the thing and accepts 1.5 around that point, so the player ends between
        // 1.5 and 4.5 from it. The place is read once, so the thing should stand still.
        const Vec3 place = PlaceOf(name) - engine::Axis::Forward * 3.f;
        Keep([&] { HeadFor(place); }, [&] { return engine::FlatDistance(Tamer().Position(), place) < 1.5f; }, name);
    }

    void TravelTo(std::string_view scene) {
        const auto gates = World::Current().FindAll<game::WarpGate>();
        const auto gate = std::ranges::find(gates, scene, &game::WarpGate::targetScene);
        ASSERT_NE(gate, gates.end());
        const Vec3 place = (*gate)->Owner().Position();
        // Walking into the gate starts the travel, so the errand is done when travel is busy, not
        // at some distance.
        Keep([&] { HeadFor(place); }, game::SceneTravel::Busy, "the gate");
        Until([] { return !game::SceneTravel::Busy(); }, "the arrival");
        Wait(1);
        ASSERT_EQ(Scene(), scene);
        // A failed ASSERT leaves this helper early, so only confirmed arrivals are counted.
        ++travels;
    }

    /// With `prey`, tries to capture that species once it is weak.
    void Hunt(std::string_view spawner, const std::function<bool()>& done, std::string_view prey = {}) {
        GoTo(spawner);
        const auto fight = [&] {
            const auto& combat = The<game::TamerCombat>();
            if (combat.IsCapturing()) return;
            const Combatant* target = combat.Target();
            // With nothing to fight within 9, the player walks back to the spawner. An enemy that
            // is near but not yet the target falls through to the keys below.
            if (!target && !Combatant::FindNearestEnemy(Tamer().Position(), Tamer().faction, 9))
                return HeadFor(PlaceOf(spawner));
            TendThePartner();
            const game::Capturable* wild = target ? target->Owner().Get<game::Capturable>() : nullptr;
            // Once the prey is the target, the player's own attacks stop, lest they fell it: the
            // turn only tries a capture, and that below half health.
            if (wild && wild->MemberId == prey) {
                if (target->Hp01() < .5f) Press(Capture);
                return;
            }
            for (const Key key : {Attack, Skill, Guard, Cheer}) Press(key);
        };
        Keep(fight, done, spawner);
    }

    void Catch(std::string_view species, std::string_view spawner) {
        // Looks at the last egg alone, so one of another species does not end the hunt.
        Hunt(spawner, [&] { return !Record().eggs.empty() && Record().eggs.back()->memberId == species; }, species);
    }

    void Sell(std::string_view name, int count) {
        Tap("Menu_กระเป๋า");
        Tap("Search");
        Type(name);
        Tap("Slot_0");
        // Each sale takes two taps on the same button: a count of 3 makes six.
        for (int taps = 0; taps < 2 * count; ++taps) Tap("Details/Sell");
        Tap("Frame/Close");
    }

    void Claim(const std::string& quest) {
        Settle();
        Tap("Menu_ภารกิจ");
        Scroll(engine::Screen::Size() * .5f, -40);
        Wait(.5);
        Tap("Row_" + quest + "/Action");
        Until([&] { return game::QuestService::IsClaimed(quest); }, "the reward of " + quest, 5);
        // Closes the list, so that the next Claim finds the menu button again.
        Press(Key::Escape);
    }

    int travels = 0;
};

TEST_F(PlayThrough, ANewPlayerFinishesTheStoryQuestsAndSeesAllThreeMaps) {
    Start();
    SignIn();
    const int firstLoad = engine::Service<engine::Scenes>().ActiveId();
    HearTheStory();
    Hunt("Wild_MosslingsEast", [] { return Record().GetOrCreate("embit").level >= 4; });
    Catch("ripplet", "Wild_RippletsLake");
    Press(Catalyst);
    UntilToast("Ripplet hatched");
    Press(Key::Tab);
    Catch("floret", "Wild_Florets");

    TravelTo(TirvastInfo::CapitalScene);
    GoTo("Ren");
    Press(Key::Y);
    Press(Key::Escape);
    Claim("s01");
    TravelTo(TirvastInfo::ForestScene);
    for (const char* quest : {"s02", "s03", "s04", "s05"}) Claim(quest);
    Sell("warmth", 3);
    for (const char* quest : {"s06", "s07"}) Claim(quest);
    // This egg was caught before the first travel, so it has been carried through two changes of
    // scene.
    Press(Catalyst);
    UntilToast("Floret hatched");
    Claim("s08");

    TravelTo(TirvastInfo::CapitalScene);
    TravelTo(TirvastInfo::VolcanoScene);
    GoTo("Incubator");
    Settle();
    // Each load takes the next id, so the four travels must leave it exactly 4 higher.
    EXPECT_EQ(engine::Service<engine::Scenes>().ActiveId(), firstLoad + travels) << "a scene was reloaded";
}

}  // namespace
}  // namespace test
