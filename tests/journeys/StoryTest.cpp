/*
 * Plays the prologue and the tutorial through the screen, from the first line of text to the
 * choice of an egg, the guided steps and the first fight. The helpers find objects by path, wait
 * until they are shown and tap them, and the tests chain these helpers in the order of the story.
 * Whether the story still runs is read from the presence of its director, while what it has
 * achieved is read from the saved record. Layout checks compare rectangles in canvas units or in
 * screen pixels, which must not be mixed.
 */
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/story/PrologueDirector.h"
#include "game/story/tutorial/TutorialStep.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using engine::Key;

constexpr const char* Forest = "Tirvast_SecretForest";

class StoryJourney : public FieldJourney {
protected:
    // The object must exist, as the result of the search is used unchecked. Wait for it or ask
    // Shown first.
    static engine::Rect Area(std::string_view path) {
        return engine::UiRect::Of(*engine::World::Current().Find(path)).OnScreen();
    }
    static Vec2 Middle(std::string_view path) { return Area(path).Center(); }
    static bool StoryRuns() { return engine::World::Current().Find<game::PrologueDirector>() != nullptr; }

    void BeginAsNewCharacter(std::string_view gender) {
        save = core::SaveData::NewCharacter(gender);
        save.playerName = "Mali";
        Enter(Forest);
    }

    /// Taps the screen every `seconds`.
    void ReadOn(const std::function<bool()>& done, double seconds) {
        // The condition is asked before each tap, so none is spent when it already holds. Running
        // into the limit leaves only this helper, and the test goes on from there with its failure
        // noted.
        for (int taps = 0; !done(); ++taps) {
            ASSERT_LT(taps, 500);
            Tap(Vec2(40, 400));
            Wait(seconds);
        }
    }

    void SkipToTheHatchOf(int egg) {
        Until([] { return Shown("~StoryUI/Skip"); }, "the skip button");
        Tap("~StoryUI/Skip");
        ReadOn([] { return Shown("Tag_0"); }, .2);
        Inspect(egg);
        Tap("Confirm/Choose");
    }

    void FollowTutorial() {
        // The count goes up before it is compared, so number is the step's place from 1 on, as the
        // card shows it.
        for (int number = 0; const game::TutorialStep& step : game::TutorialStep::All) {
            Until(fmt::format("{} / 14", ++number));
            Wait(.1);
            // A step without a target has nothing to point at, so its frame must be hidden.
            ASSERT_EQ(Shown("TutorialGuideCanvas/Frame"), !step.target.empty());
            if (!step.target.empty()) {
                EXPECT_LT(glm::distance(Middle("TutorialGuideCanvas/Frame"), Middle(step.target)), 2.f);
                ExpectFramed(step.target);
            }
            if (number == 1) ExpectCardLaidOut();
            Look(fmt::format("tutorial{:02}", number));
            // Steps about walking are finished by using the joystick, not by the button.
            step.doneByWalking ? Drag(Middle("Joystick"), Vec2(110, 10), 2) : Tap("Card/Next");
        }
    }

    /// The frame's gold edges lie just inside a box 14 units round the pulsing target, and the card keeps its size.
    static void ExpectFramed(std::string_view target) {
        const auto local = [](std::string_view path) {
            return engine::UiRect::Of(*engine::World::Current().Find(path)).Size();
        };
        ASSERT_TRUE(Shown("Frame/Edge0") && Shown("Frame/Edge3"));
        // Pixels per canvas unit: a frame 300 units wide that covers 600 pixels gives 2.
        const Vec2 frame = local("TutorialGuideCanvas/Frame"), units = Area("TutorialGuideCanvas/Frame").Size() / frame;
        // Takes off the 14 units on each side and compares the rest with the target. For a target
        // of 200 pixels, or 100 units at 2 pixels each, a frame of 134 units gives 106 / 100 =
        // 1.06, the most that is allowed.
        const Vec2 pulse = (frame - 28.f) / (Area(target).Size() / units);
        // Both directions must grow by the same factor, or the frame would be distorted as it
        // pulses.
        EXPECT_NEAR(pulse.x, pulse.y, .01f);
        EXPECT_NEAR(pulse.x, 1.f, .061f);
        // The edges are 8 thick and run along the whole side, however large the frame is at the
        // moment.
        EXPECT_EQ(local("Frame/Edge0"), Vec2(frame.x, 8));
        EXPECT_EQ(local("Frame/Edge3"), Vec2(8, frame.y));
        EXPECT_EQ(local("TutorialGuideCanvas/Card"), Vec2(1180, 300));
    }

    /// The card hangs 22 below the top, its texts fill it within their margins and its counter and buttons keep to
    /// their corners.
    static void ExpectCardLaidOut() {
        const auto rect = [](std::string_view path) -> const engine::UiRect& {
            return engine::UiRect::Of(*engine::World::Current().Find(path));
        };
        // The card in its own coordinates, which are also the ones its children's InParent uses.
        // Only so can the two be compared below.
        const engine::Rect card = rect("TutorialGuideCanvas/Card").Local();
        // The y axis points up, so max.y is the top edge of both.
        EXPECT_EQ(rect("TutorialGuideCanvas").Local().max.y - rect("TutorialGuideCanvas/Card").InParent().max.y, 22.f);
        const struct {
            std::string_view path;
            Vec2 corner, offset, size;
        } corners[] = {
            {"Card/Counter", {1, 1}, {-24, -20}, {140, 44}},
            {"Card/Next", {1, 0}, {-24, 18}, {250, 74}},
            {"Card/Skip", {0, 0}, {24, 18}, {170, 62}},
        };
        for (const auto& [path, corner, offset, size] : corners) {
            const engine::Rect piece = rect(path).InParent();
            EXPECT_EQ(piece.Size(), size) << path;
            // Compares the same corner of the piece and of the card, with 0 for left or bottom and
            // 1 for right or top. The counter's {1, 1} with {-24, -20} puts its top right corner
            // 24 to the left of the card's and 20 below it.
            EXPECT_EQ(piece.min + piece.Size() * corner - (card.min + card.Size() * corner), offset) << path;
        }
        const struct {
            std::string_view path;
            Vec2 low, high;
        } margins[] = {{"Card/Title", {28, 68}, {150, 20}}, {"Card/Body", {28, 104}, {28, 74}}};
        // These texts stretch with the card: low is the margin at the left and bottom, high the
        // one at the right and top. In a card of 1180 by 300 the body gets 1180 - 28 - 28 = 1124
        // by 300 - 104 - 74 = 122.
        for (const auto& [path, low, high] : margins) {
            EXPECT_EQ(rect(path).InParent(), (engine::Rect{card.min + low, card.max - high})) << path;
        }
    }

    void WinFirstFight() {
        TapOnTheMap(engine::World::Current().Find("Wild_MosslingsEast")->Position());
        // The attack must wait for the end of the walk, when the tamer has come up to the group.
        Until([] { return !The<game::TamerMotor>().HasDestination(); }, "the walk to end");
        Tap("Attack");
        // Coins show that the fight is won. This needs a purse that was empty before, or it would
        // pass at once.
        Until([] { return Record().purse.gold > 0; }, "the first coins");
    }

    void Inspect(int egg) {
        Wait(1);
        Tap(fmt::format("Tag_{}", egg));
        Until([] { return Shown("~StoryUI/Confirm"); }, "the question");
    }
};

}  // namespace

TEST_F(StoryJourney, ANewPlayerHearsItAllDeclinesOneEggAndKeepsAnother) {
    options.language = "th";
    Start();
    SignIn("มะลิ");
    ReadOn([this] { return Sees("ฉันเป็นแค่คนธรรมดานะค่ะ"); }, 1);
    ReadOn([] { return Shown("Tag_0"); }, 1);
    // Asks about one egg and declines it, to see that the choice stays open and a later one
    // counts.
    Inspect(0);
    Tap("ดูฟองอื่น");
    Inspect(3);
    Tap("เลือกไข่ฟองนี้");
    ReadOn([] { return !StoryRuns(); }, 1);
    UntilToast("เป้าหมาย");
    FollowTutorial();
    WinFirstFight();
    Settle();

    Restart();
    SignIn();
    // Gives a story that wrongly starts again the time to show itself.
    Wait(4);
    EXPECT_EQ(Record().ownedMembers, std::vector<std::string>{"pebbur"});
    EXPECT_FALSE(StoryRuns() || Shown("Guardian/Figure") || Shown("TutorialGuide"));
}

TEST_F(StoryJourney, SkippingAndPressingFastLeavesNothingBehind) {
    BeginAsNewCharacter("male");
    SkipToTheHatchOf(2);
    // Keys that mean something in the field. Were they heard during the story, their effects would
    // be visible as soon as it ends.
    for (const Key key : {Key::Digit5, Key::T, Key::Q}) Press(key);
    for (int presses = 0; !Record().prologueDone; ++presses) {
        ASSERT_LT(presses, 1000);
        // Takes turns between the two keys, starting with Enter, and leaves no pause between
        // presses.
        Press(presses % 2 ? Key::Space : Key::Enter);
    }
    // The record is marked done before the director has gone, so the checks have to wait for both.
    Until([] { return !StoryRuns(); }, "the fade");
    EXPECT_FALSE(Shown("PickerPanel") || Sees("AUTO : Full") || Sees("Control Tamer"))
        << "game keys worked in the story";
    Wait(.1);
    EXPECT_TRUE(Sees("Goal:")) << "no notices are left over from it";
    EXPECT_FALSE(Shown("Guardian/Figure") || Shown("~StoryUI") || Shown("WindEgg/Visual"));
    EXPECT_TRUE(Shown("Wild_MosslingsEast"));

    Until([] { return Shown("OnlinePill"); }, "the chat");

    Until("1 / 14");
    Press(Key::Space);
    Until([] { return Shown("Toast/Back"); }, "a notice");
    Wait(.3);
    EXPECT_FALSE(Area("Toast/Back").Overlaps(Area("TutorialGuideCanvas/Card")));
    // The language changes while the card is open. The button is then looked for by its Thai
    // label, so the card must have changed its texts at once.
    core::Loc::Set(core::Language::Thai);
    Wait(.1);
    Tap("ข้าม");
    EXPECT_TRUE(Record().tutorialDone);

    // With the tutorial skipped, the movement keys have to reach the field again.
    const engine::Vec3 start = Partner().Position();
    Press(Key::S, 2);
    EXPECT_GT(glm::distance(Partner().Position(), start), 3.f);
}

TEST_F(StoryJourney, ASkipEarlyInANarrationLineIsUsedUpAndTheLineWaitsForAnotherPress) {
    BeginAsNewCharacter("female");
    const auto narration = [] {
        return engine::World::Current().Find("~StoryUI/Narration")->Get<engine::CanvasGroup>()->alpha;
    };
    // The order matters: the narration is looked up only once the skip button is shown.
    Until([&] { return Shown("~StoryUI/Skip") && narration() == 1.f; }, "the first narration line");
    Tap("~StoryUI/Skip");
    Wait(1);
    // The line is still fully visible a second after the skip, and only the tap below makes it
    // fade.
    EXPECT_EQ(narration(), 1.f);
    Tap(Vec2(40, 400));
    Wait(.3);
    EXPECT_LT(narration(), 1.f);
}

TEST_F(StoryJourney, TagsKeepToTheirEggsAsTheCameraMovesAndAnEggTooSmallToSeeCannotBePressed) {
    BeginAsNewCharacter("female");
    Until([] { return Shown("~StoryUI/Skip"); }, "the skip button");
    Tap("~StoryUI/Skip");
    ReadOn([] { return Shown("Tag_0"); }, .2);
    // Asking about an egg and declining sets the camera moving, which gives the frames below
    // something to follow.
    Inspect(4);
    Tap("Confirm/Decline");

    const auto egg = [](std::string_view name) -> game::PrologueEgg& {
        return *engine::World::Current().Find(name)->Get<game::PrologueEgg>();
    };
    const std::array<std::string_view, 5> eggs{"FireEgg", "WaterEgg", "WindEgg", "EarthEgg", "PlantEgg"};
    for (int frame = 0; frame < 60; ++frame) {
        Wait(1. / 60);
        for (int i = 0; i < std::ssize(eggs); ++i) {
            // The place of a tag is .95 above the middle of its egg, projected anew in each frame.
            // A tag that lagged one frame behind would drift off while the camera moves.
            const Vec2 over = OnScreen(egg(eggs[i]).CenterPoint() + engine::Axis::Up * .95f);
            ASSERT_LT(glm::distance(Middle(fmt::format("Tag_{}", i)), over), 1.f) << eggs[i] << " in frame " << frame;
        }
    }

    Look("story-tags");

    game::PrologueEgg& wind = egg("WindEgg");
    wind.HideNow();
    Tap(OnScreen(wind.CenterPoint()));
    Wait(1.5);  // Longer than the camera takes to close in on a pressed egg.
    EXPECT_FALSE(Shown("~StoryUI/Confirm"));
    // The egg beside it still answers, so the tap before was ignored because of the hidden egg and
    // not because input was blocked.
    Tap(OnScreen(egg("EarthEgg").CenterPoint()));
    Until([] { return Shown("~StoryUI/Confirm"); }, "the question of the egg beside it");
}

TEST_F(StoryJourney, EachEggGivesItsOwnPartnerAndQuittingAfterTheHatchGivesNoSecond) {
    for (int egg = 0; const char* partner : {"embit", "ripplet", "zephyl", "pebbur", "floret"}) {
        Quit();
        // Without the token the next round signs in as somebody new. Otherwise it would find the
        // partner of the round before.
        std::filesystem::remove(DataFolder() / "tirvast_token");
        BeginAsNewCharacter("female");
        SkipToTheHatchOf(egg++);
        // Stops as soon as the partner is in the record, not at the end of the story. This is the
        // moment a player might quit.
        ReadOn([] { return !Record().ownedMembers.empty(); }, .5);
        Settle();
        EXPECT_EQ(Record().ownedMembers, std::vector<std::string>{partner});
    }
    // The last round gave floret. Coming back must neither replay the story nor add a second
    // partner, even though the story was left early.
    Reenter(Forest);
    EXPECT_FALSE(StoryRuns());
    EXPECT_TRUE(Record().prologueDone);
    EXPECT_EQ(Record().ownedMembers, std::vector<std::string>{"floret"});
}

}  // namespace test
