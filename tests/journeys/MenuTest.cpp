/*
 * Opens the menu's windows and checks that their buttons change the live settings and the saved
 * record, and that both survive coming back. Layout is checked as well, by exact sizes and gaps,
 * where long captions or lists could break it. Helpers find a row or button by its path in the
 * scene and measure the text or the list around it. Other players are played by a Companion or by
 * changing the server's record directly.
 */
#include "drive/Companion.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Text.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerSync.h"
#include "game/field/growth/CareerService.h"
#include "game/state/ChatDisplay.h"
#include "game/ui/settings/GameSettings.h"
#include "game/ui/settings/UiScale.h"
#include "game/world/audio/GameAudio.h"
#include "journeys/FieldJourney.h"

namespace test {
namespace {

using engine::Key, engine::RenderSettings, testing::Contains;

class MenuJourney : public FieldJourney {
protected:
    // Takes the first text below the button. The button has to be in the scene, since the result
    // of Find is used without a check.
    static const engine::Text& CaptionOf(std::string_view button) {
        return *engine::World::Current().Find(button)->GetInChildren<engine::Text>();
    }
    static std::string Caption(std::string_view button) { return CaptionOf(button).GetText(); }
    static float CaptionSize(std::string_view button) { return CaptionOf(button).fontSize; }
    /// Of the list that holds this row.
    static float ListHeight(std::string_view row) {
        return engine::UiRect::Of(*engine::World::Current().Find(row)->Parent()).Size().y;
    }

    void OpenTab(std::string_view name) {
        Tap("Menu_เมนู");
        Tap(name);
    }
    // Turns the wheel over the list by more than its length, then waits for it to come to rest, so
    // that the next tap hits a row that stands still.
    void ScrollToEnd() {
        Scroll(engine::Screen::Size() * engine::Vec2(.6f, .5f), -20);
        Wait(.5);
    }
};

TEST_F(MenuJourney, TheLastPartnerInTheBoxIsSwappedIntoAFullTeamAndQuittingLosesNothing) {
    save.ownedMembers = {"embit",    "ripplet", "zephyl",  "pebbur",  "floret",   "ruby_beetle",
                         "cindrake", "obsidon", "voltail", "woolumi", "frostfin", "astrowl"};
    // All but the first four are stored: a full team of four and eight in the box. The one coming
    // in is the very last, so its row is reached by scrolling.
    save.storedMembers.assign(save.ownedMembers.begin() + 4, save.ownedMembers.end());
    const std::string leaving = save.ownedMembers[1], coming = save.storedMembers.back();
    Enter();
    OpenTab("Monster Box");
    Look("box");
    Tap("MonsterRow_embit/Action");
    EXPECT_TRUE(Sees("The active partner can't be stored"));
    ScrollToEnd();
    Tap("MonsterRow_" + coming + "/Action");
    Look("swap");
    Tap("MonsterRow_" + leaving + "/Action");
    EXPECT_TRUE(Sees("Swapped"));

    // Escape has to withdraw the question without quitting, and the question has to open again
    // afterwards.
    Tap("Quit");
    Press(Key::Escape);
    Tap("Quit");
    // Changing the language may close the question, and tapping Quit is needed only if it did.
    Look("quit", [this] {
        if (!Shown("QuitConfirm")) Tap("Quit");
    });
    Tap("Yes");
    Until([this] { return !Running(); }, "the end", 5);
    // With the local file gone, the swap can be found again only if quitting had sent it to the
    // server.
    std::filesystem::remove(DataFolder() / "tirvast_save.json");
    Reenter();
    EXPECT_THAT(Record().storedMembers, Contains(leaving));
    EXPECT_GE(The<game::PartyFieldController>().IndexOf(coming), 0);
}

TEST_F(MenuJourney, EverySettingTakesEffectAndIsKept) {
    // Used right after the changes and again after coming back, so both the effect and the saving
    // are held to the same values.
    const auto expectChanged = [] {
        EXPECT_FALSE(core::Loc::English());
        EXPECT_EQ(game::UiScale::Value(), .9f);
        EXPECT_EQ(game::ChatDisplay::Mode(), game::ChatShow::BubblesOnly);
        EXPECT_EQ(engine::Display::Current().Mode(), engine::WindowMode::FullScreen);
        EXPECT_TRUE(engine::Display::Current().VerticalSync());
        EXPECT_EQ(engine::Application::Current().targetFrameRate, 120);
        EXPECT_EQ(RenderSettings::Current().renderScale, .6f);
        EXPECT_LT(RenderSettings::Current().shadowDistance, 1.f);
        // A tap lands in the middle of a slider, hence about one half; the tolerance covers the
        // rounding to pixels.
        for (const float volume : {engine::Service<engine::Mixer>().listenerVolume, game::GameAudio::MusicVolume(),
                                   game::GameAudio::SfxVolume()})
            EXPECT_NEAR(volume, .5f, .02f);
    };
    Enter();
    OpenTab("Audio");
    const std::size_t voices = engine::Service<engine::Mixer>().Playing().size();
    for (const std::string row : {"Master", "Music", "Effects"}) Tap(row + "/Slider");
    // Three sliders were tapped, yet one voice is added: the tone must not pile up.
    EXPECT_EQ(engine::Service<engine::Mixer>().Playing().size(), voices + 1) << "the test tone";
    Look("audio");
    Tap("Display");
    Look("display");
    for (const std::string row : {"Language", "UiSize", "Chat", "WindowMode", "Vsync"}) Tap(row + "/Value");
    ScrollToEnd();
    for (const std::string row : {"FrameRate", "Sharpness", "Shadows"}) Tap(row + "/Value");
    expectChanged();
    Press(Key::Escape);
    Reenter();
    expectChanged();

    // The language is still Thai, so the tab goes by its Thai name.
    OpenTab("จอภาพ");
    ScrollToEnd();
    Tap("Reset");
    EXPECT_EQ(RenderSettings::Current().renderScale, 1.f);
    EXPECT_EQ(game::UiScale::Value(), game::UiScale::Default);
}

TEST_F(MenuJourney, TheResolutionShownAfterAResetIsTheOneStillDrawn) {
    Enter();
    const auto full = game::GameSettings::Resolution();
    // Half the size differs from the full one, so a reset that showed the default instead of the
    // size in use would be noticed.
    game::GameSettings::SetResolution({full.width / 2, full.height / 2});
    OpenTab("Display");
    ScrollToEnd();
    Tap("Reset");
    EXPECT_TRUE(Sees(fmt::format("{} x {}", full.width / 2, full.height / 2)));
}

TEST_F(MenuJourney, APhoneStepsItsOwnSettingsAndSavesItsBattery) {
    using Quality = std::tuple<int, float, float>;
    // Frame rate, render scale and shadow distance in one value. One tap on each row steps from
    // 30, .8, 35 to 45, 1, 0, and the saver then sets all three at once to 30, .7, 20.
    const auto quality = [] {
        return Quality(engine::Application::Current().targetFrameRate, RenderSettings::Current().renderScale,
                       RenderSettings::Current().shadowDistance);
    };
    options.platform = engine::PlatformKind::Phone;
    Enter();
    EXPECT_EQ(quality(), Quality(30, .8f, 35));
    OpenTab("Display");
    EXPECT_FALSE(Shown("Resolution"));
    // Moves the list with a finger, as a phone has no wheel.
    Drag(engine::Screen::Size() * .5f, engine::Screen::Size() * engine::Vec2(.5f, .9f), .3);
    Wait(.5);
    Look("phone");
    for (const std::string row : {"FrameRate", "Sharpness", "Shadows"}) Tap(row + "/Value");
    EXPECT_EQ(quality(), Quality(45, 1, 0));
    Tap("Saver");
    EXPECT_EQ(quality(), Quality(30, .7f, 20));
}

TEST_F(MenuJourney, ACareerIsLearnedFromItsTeacherWhomTheLogOutlives) {
    Enter("Tirvast_Capital");
    StandBy("May");
    Press(Key::Y);
    Until("Quests · May");
    Look("giver");
    Tap("Careers");
    Tap("Career_harmonist/Learn");
    Until("Need 150 coins");
    EXPECT_EQ(game::CareerService::Level("harmonist"), 1);
    // Long captions take the smaller size, and the list is as tall as its rows with their gaps.
    EXPECT_EQ(CaptionSize("Career_bondcatcher/Learn"), 28);
    EXPECT_EQ(CaptionSize("Career_nestkeeper/Learn"), 22) << "Learn from Master Ren";
    // Three rows of 342, gaps included, and 20 around them: 1046.
    EXPECT_EQ(ListHeight("Career_harmonist"), 20 + 3 * 342);
    const auto tab = [](int i) -> const engine::UiRect& {
        return engine::UiRect::Of(*engine::World::Current().Find(fmt::format("Window/Frame/Tabs/Tab{}", i)));
    };
    // Starts at 1 because each tab is compared with the one before it. A step of 245 at a width of
    // 235 leaves a gap of 10.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(tab(i).Size().x, 235);
        EXPECT_EQ(tab(i).Position().x - tab(i - 1).Position().x, 245) << "tab " << i;
    }
    Look("teacher");
    Settle();

    ASSERT_TRUE(engine::Service<engine::Scenes>().LoadNow("Field"));
    Wait(1);
    // Nothing opens the menu after the load, so the window itself has to have outlived the change
    // of scene.
    Tap("Tabs/Tab2");
    EXPECT_TRUE(Sees("Talk to an NPC with a !"));
    EXPECT_THAT(Caption("Row_n01/Action"), testing::StartsWith("Talk to "));
    EXPECT_EQ(CaptionSize("Row_n01/Action"), 22);
    const engine::Entity& list = *engine::World::Current().Find("Row_n01")->Parent();
    // Only active rows take up room: with three of them the list is 20 + 3 * 182 = 566 high.
    EXPECT_EQ(ListHeight("Row_n01"), 20 + 182 * std::ranges::count_if(list.Children(), &engine::Entity::ActiveSelf));
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Window/Frame"));
}

TEST_F(MenuJourney, AnotherPlayersProfileOpensFromTheRankings) {
    Enter();
    // Changed after Enter, so the name and level go to the second player and not to the one
    // already in the game.
    save.playerName = "Niran";
    save.tamer.level = 9;
    Companion niran(*this, save, "Field");
    OpenTab("Rankings");
    Until("Mali  (You)");
    Look("rankings");
    // Each button's top-left corner and size, and the room to the page's right edge.
    using Placed = std::tuple<engine::Vec2, engine::Vec2, float>;
    const auto placed = [](std::string_view name) {
        const engine::UiRect& area = engine::UiRect::Of(*engine::World::Current().Find(name));
        // What is left of the parent's width: for Board1, 1126 - 464 - 420 = 242.
        const float right = engine::UiRect::Of(*area.Owner().Parent()).Size().x - area.Position().x - area.Size().x;
        return Placed(area.Position(), area.Size(), right);
    };
    EXPECT_EQ(placed("Content/Board0"), Placed({24, -84}, {420, 60}, 682));
    EXPECT_EQ(placed("Content/Board1"), Placed({464, -84}, {420, 60}, 242));
    // Only the companion is at level 9, so this caption picks out its row.
    Tap("Lv.9");
    Until("Tamer level 9   ·   Partners 1");
    EXPECT_EQ(placed("Content/Back"), Placed({902, -20}, {200, 56}, 24));
    Look("profile");
    Tap("Back");
    EXPECT_TRUE(Sees("Player rankings"));

    // The name is changed on the server, and the profile opened next has to fetch it and show the
    // tags as plain letters.
    Server().ChangeRecord(game::CloudSync::Accounts().PlayerId(),
                          [](core::SaveData& record) { record.playerName = "<b>Mali</b>"; });
    Tap("(You)");
    Until("Tamer level 1");
    EXPECT_TRUE(Sees("<b>Mali</b>")) << "a name is no markup";

    game::ServerSync::Active = false;
    Tap("Tabs/Tab4");
    EXPECT_TRUE(Sees("Couldn't load rankings: Offline")) << "at once, with no wait for an answer";
}

}  // namespace
}  // namespace test
