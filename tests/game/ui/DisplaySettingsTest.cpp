/*
 * Checks the display settings by way of the preferences behind them. Raw values go in under their
 * keys, stray ones included, and come back through UiScale and GameSettings. The last test changes
 * several settings and then resets the display, to see which of them return to their defaults and
 * which stay.
 */
#include "engine/ContentTest.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/state/ChatDisplay.h"
#include "game/ui/settings/GameSettings.h"
#include "game/ui/settings/UiScale.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;
using DisplaySettingsTest = test::ContentTest;

TEST_F(DisplaySettingsTest, TheUiSizeStepsRoundTheCircleAndAStrayValueIsBroughtInRange) {
    EXPECT_EQ(UiScale::Label(), "85%");
    std::vector<std::string> labels;
    // The circle has six sizes, so six steps end on the 85% they began with.
    for (int step = 0; step < 6; ++step) {
        UiScale::Next();
        labels.push_back(UiScale::Label());
    }
    EXPECT_THAT(labels, testing::ElementsAre("90%", "100%", "110%", "70%", "80%", "85%"));

    // Next goes to the first size above the value read, or round to .7 from 1.1 and beyond. So 3
    // is read as 1.5 and wraps, while .95 lies between two sizes, is kept as it is and goes on to
    // 1. A value of .8495 counts as the .85 step already, so it moves to .9.
    const struct {
        float stored, read, next;
    } cases[] = {{3.f, 1.5f, .7f}, {.1f, .5f, .7f}, {.95f, .95f, 1.f}, {1.1f, 1.1f, .7f}, {.8495f, .8495f, .9f}};
    for (const auto& [stored, read, next] : cases) {
        Preferences::SetFloat("tirvast.uiscale", stored);
        EXPECT_EQ(UiScale::Value(), read) << stored;
        UiScale::Next();
        EXPECT_EQ(UiScale::Value(), next) << stored;
    }
}

TEST_F(DisplaySettingsTest, OnlyTwoWholeNumbersAroundAnXMakeAStoredResolution) {
    // The comma deletes the key first, so `screen` is the answer with nothing stored, which each
    // malformed text must give too.
    const engine::Resolution screen = (Preferences::Delete("tirvast.res"), GameSettings::Resolution());
    for (const std::string_view stored : {"axb", "1280x720x2", "1280x", "x720", "1280 720"}) {
        Preferences::SetString("tirvast.res", stored);
        EXPECT_EQ(GameSettings::Resolution(), screen) << stored;
    }
    Preferences::SetString("tirvast.res", "1280x720");
    EXPECT_EQ(GameSettings::Resolution(), (engine::Resolution{1280, 720}));
}

TEST_F(DisplaySettingsTest, ResettingTheDisplayKeepsTheVolumeAndShowsChatAgain) {
    GameSettings::SetMaster(.4f);
    GameSettings::SetFps(0);
    EXPECT_LE(engine::Application::Current().targetFrameRate, 0) << "as many as can be drawn";
    GameSettings::SetShadowDistance(-3);
    EXPECT_EQ(GameSettings::ShadowDistance(), 0);
    UiScale::SetValue(1.1f);
    ChatDisplay::Next();

    GameSettings::ResetDisplay();
    // The volume is no part of the display, so both the setting and the mixer keep .4.
    EXPECT_EQ(GameSettings::Master(), .4f);
    EXPECT_EQ(engine::Service<engine::Mixer>().listenerVolume, .4f);
    EXPECT_EQ(engine::Application::Current().targetFrameRate, 60);
    EXPECT_EQ(UiScale::Value(), UiScale::Default);
    EXPECT_EQ(ChatDisplay::Mode(), ChatShow::All);
}

}  // namespace
}  // namespace game
