/*
 * Plays the game from its first start to the forest as a player would, by pressing keys, tapping
 * what is on the screen and waiting for texts to appear. A test first sets its options or save,
 * then starts the game, and from there most steps wait for the result of the one before. Quit,
 * Restart and a stopped server come in between, to tell what is kept on the device from what has
 * to be fetched or entered again.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Text.h"
#include "game/state/SaveStore.h"
#include "game/ui/settings/UiScale.h"
#include "game/world/boot/patch/PatchConfig.h"
#include "game/world/travel/SceneTravel.h"
#include "journeys/boot/BootJourney.h"

namespace test {
namespace {

using core::TirvastInfo;
using testing::ElementsAre, testing::EndsWith;

using Launch = BootJourney;

TEST_F(Launch, AFreshInstallEndsInTheForestAndTheCharacterOutlivesARestart) {
    Start();
    Wait(.5);
    Press(engine::Key::Space);
    Until("Tap to skip");
    Wait(.5);
    Look("intro");
    Press(engine::Key::Space);
    Until("Checking for updates");
    ReachTitle();
    Tap("TapArea");
    Tap("Play as Guest");
    Until("Please accept the Terms of Service first");
    Look("sign-in");
    Tap("Terms of Service");
    EXPECT_THAT(OpenedUrls(), ElementsAre(EndsWith("/terms.html")));
    // Emptying the address in the loaded config sends the next tap down the path without a link.
    // The list of opened pages must then still hold the terms page alone.
    engine::Assets::Find<game::PatchConfig>("PatchConfig")->privacyUrl.clear();
    Tap("Privacy Policy");
    Until("Set this document's web link");
    EXPECT_THAT(OpenedUrls(), ElementsAre(EndsWith("/terms.html")));
    Tap("InfoBox/Window/Ok");
    // The guest button was refused before this tap. The same button now leads on to the name page.
    Tap("Terms");
    Tap("Play as Guest");
    Until("Choose a player name");
    // A single letter is below the minimum of two, so the page stays open and takes more typing.
    // Enter then confirms in place of the button.
    Type("K");
    Tap("Confirm");
    Until("at least 2");
    Look("name");
    Type("ai");
    Press(engine::Key::Enter);

    Until("Create your character");
    Tap("Male");
    const engine::Entity& turntable = *engine::World::Current().Find("Turntable");
    EXPECT_TRUE(turntable.Child("Costume_male_adventure")->ActiveInHierarchy());
    const float facing = turntable.Yaw();
    // The product goes by component, so the drag starts at 30 % of the width and half the height.
    // On a screen of 2340 by 1080 that would be (702, 540).
    const Vec2 figure = Vec2(options.size.width, options.size.height) * Vec2(.3f, .5f);
    Drag(figure, figure + Vec2(100, 0), .2);
    Wait(1);
    // A drag of 100 pixels to the right turns the figure by about -45 degrees, which still holds
    // one second later. After two more seconds it must have turned back by itself to within 15
    // degrees of the start.
    EXPECT_NEAR(turntable.Yaw(), facing - 45, 5);
    Wait(2);
    EXPECT_GT(turntable.Yaw(), facing - 15);
    Look("create");
    Retype("CreatePage/Window/NameInput", "ต้นกล้า");
    Tap("Start the adventure");
    Until("Loading the world of Tirvast");
    Wait(1);
    Look("loading");
    UntilScene(TirvastInfo::ForestScene);
    Wait(1);
    EXPECT_EQ(Record().gender, "male");
    Settle();

    // The server's record also replaces a save that was cut short.
    Quit();
    // The text breaks off before the value, so it can't be parsed. It is written between Quit and
    // Start, while no game is running that could save over it, and the trouble is announced before
    // the start that meets it.
    ASSERT_TRUE(base::WriteFileAtomically(SaveFile(), R"({"saveVersion": )"));
    ExpectTrouble("Could not read save");
    Start();
    Until("Game data #1");
    Until("Welcome back, ต้นกล้า");
    ReachTitle();
    Look("title");
    Tap("TapArea");
    Until([] { return Shown("Character"); }, "the character screen");
    EXPECT_FALSE(Shown("Character/SelectPage")) << "the page waits until the screen has faded in";
    Until("Level 1   ·   Male");
    Wait(.5);
    Look("select");
    Tap("Continue");
    UntilScene(TirvastInfo::ForestScene);
}

TEST_F(Launch, ANewCharacterReplacesTheOldOneOnlyAfterTheWarningAndANewName) {
    // The odd sum marks the old character. As long as 321 is found, nothing has replaced it.
    save.purse.gold = 321;
    save.ownedMembers = {"embit"};
    PlaySaved();
    Restart();
    ReachTitle();
    Tap("TapArea");
    Until("Your character");
    // A part of a text is enough for a match, so this check alone would also accept "1 partners".
    // The next one rules out the plural.
    EXPECT_TRUE(Sees("   ·   1 partner"));
    EXPECT_FALSE(Sees("1 partners"));
    Tap("New");
    Wait(.5);
    EXPECT_FALSE(Shown("Character/SelectPage"));
    Look("start-over");
    // Walks both ways back first: Keep leaves the warning, and Back leaves the creation page that
    // StartOver opened. The last two taps open that page again.
    for (const char* button : {"Keep", "New", "StartOver", "Back", "New", "StartOver"}) Tap(button);
    Retype("CreatePage/Window/NameInput", "");
    Tap("Create");
    // Even after the warning was accepted, an empty name must not touch the stored save.
    EXPECT_EQ(game::SaveStore::Load().purse.gold, 321);

    Retype("CreatePage/Window/NameInput", "Dao");
    Tap("Create");
    UntilScene(TirvastInfo::ForestScene);
    Settle();
    Restart();
    SignIn();
    EXPECT_EQ(Record().playerName, "Dao");
    EXPECT_NE(Record().purse.gold, 321);
}

TEST_F(Launch, APhoneRunsAt30FramesAndItsLanguageCornerMakesWayForTheAccountButton) {
    options.platform = engine::PlatformKind::Phone;
    options.size = {2340, 1080};
    Start();
    EXPECT_EQ(engine::Application::Current().targetFrameRate, 30);
    // With a guest already logged in, the title greets the player by name and no sign-in box is
    // needed on the way.
    game::AccountService::LoginGuest("Mali");
    ReachTitle();
    Tap("ไทย");
    Until("ยินดีต้อนรับกลับ, Mali");
    Tap("เปลี่ยนบัญชี");
    Until("ออกจากระบบแล้ว");
}

TEST_F(Launch, OnAWidePhoneAtTheLargestUiSizeTheLanguageBarKeepsOffTheWindows) {
    options.platform = engine::PlatformKind::Phone;
    options.size = {2340, 1080};
    Start();
    game::UiScale::SetValue(1.1f);
    ReachTitle();
    Tap("TapArea");
    Tap("Terms");
    Tap("Play as Guest");
    Until("Choose a player name");
    Type("Kai");
    Press(engine::Key::Enter);
    Until("Create your character");
    Wait(.5);
    Look("phone-create");
    // Looks the element up again at each call and gives its rectangle in screen coordinates, so
    // that elements of separate canvases can be compared.
    const auto onScreen = [](std::string_view path) {
        return engine::UiRect::Of(*engine::World::Current().Find(path)).OnScreen();
    };
    EXPECT_FALSE(onScreen("~LanguageCorner/Canvas/Bar").Overlaps(onScreen("CreatePage/Window")));
    EXPECT_GE(onScreen("CreatePage/Window").min.y, 0) << "nor has it left the screen";
}

TEST_F(Launch, AWorldThatCannotBeFetchedIsAskedForUntilItComes) {
    PlaySaved();
    Restart();
    ReachTitle();
    Tap("TapArea");
    Until("Your character");
    Server().Stop();
    // Stopping the server is not enough, since bundles already on the device could still supply
    // the world.
    std::filesystem::remove_all(DataFolder() / "bundles");
    ExpectTrouble("did not load");
    Tap("Continue");
    Until([] { return Shown("Loading"); }, "the loading screen");
    const double shownAt = engine::Time::Real();
    const engine::Text& tip = *engine::World::Current().Find("Loading/TipCard/Tip")->Get<engine::Text>();
    // Has to be a copy: tip refers to the live element, whose text is about to change.
    const std::string firstTip = tip.GetText();
    Until([&] { return tip.GetText() != firstTip; }, "the next tip");
    // The clock starts when the screen first shows, so the fade of 0.3 s counts too: the first
    // change may come after 3.8 s at the earliest.
    EXPECT_GE(engine::Time::Real() - shownAt, .3 + 3.5) << "a tip stays its time once the screen has faded in";
    Until("Couldn't load the world");
    Server().Restart();
    UntilScene(TirvastInfo::ForestScene);
}

TEST_F(Launch, AMapThatCannotBeDownloadedIsAskedForFiveTimesTwoSecondsApartAndThePlayerStaysWhereTheyWere) {
    PlaySaved();
    const engine::Vec3 spot = Tamer().Position();
    Server().Stop();
    std::filesystem::remove_all(DataFolder() / "bundles");
    ExpectTrouble("did not load");
    ExpectTrouble("reach");
    ASSERT_TRUE(game::SceneTravel::Go(std::string(TirvastInfo::CapitalScene), "from_forest", ""));
    Until("Traveling...");
    const double began = engine::Time::Real();
    Until("Couldn't load the map");
    // Five failures of 2 s each make 10 s of real time before the message.
    EXPECT_NEAR(engine::Time::Real() - began, 5 * 2, .5) << "each of the five failures waits 2 s";
    const engine::Entity& spinner = *engine::World::Current().Find("~TravelLoading")->Descendant("Spinner");
    const engine::Quat still = spinner.LocalRotation();
    Wait(1);
    EXPECT_EQ(spinner.LocalRotation(), still) << "the emblem rests while the failure shows";
    Until([] { return !game::SceneTravel::Busy(); }, "the cover to lift");
    // Counted from the same start: 10 s of attempts, 2.5 s of message and 6 s of waiting for the
    // arrival give 18.5 s.
    EXPECT_NEAR(engine::Time::Real() - began, 5 * 2 + 2.5 + 6, .5) << "the failure shows, then the arrival is awaited";
    Wait(.2);
    EXPECT_NE(spinner.LocalRotation(), still) << "and turns again as the screen fades out";
    EXPECT_EQ(Scene(), TirvastInfo::ForestScene);
    // The failed journey must neither change the scene nor move the tamer from the spot noted
    // before it.
    EXPECT_LT(engine::FlatDistance(Tamer().Position(), spot), .1f);
}

}  // namespace
}  // namespace test
