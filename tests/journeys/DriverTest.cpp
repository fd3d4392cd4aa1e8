/*
 * Checks the text commands that drive the game: what they find, what they refuse, and on which
 * frames their input arrives. Most tests build a small form or start an empty scene, send lines
 * through Obey and compare the answers or the input that the engine reports. The last one starts
 * the boot scene and follows the clock through a quit and a restart.
 */
#include "drive/Commands.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Time.h"
#include "engine/platform/WallClock.h"
#include "engine/render/resources/Image.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/kit/Widget.h"
#include "journeys/Journey.h"
#include "net/Http.h"

namespace test {
namespace {

using namespace engine;
using testing::HasSubstr;

/// A small form, driven through the command language.
class DriverTest : public Journey {
protected:
    void OpenForm() {
        StartIn("Empty");
        form = Widget(Entity::Create("Form")).AddCanvas(0);
        // The title and the Ok button both read "Save", so a tap by text has to settle on the one
        // that can be pressed. Far lies 900 units beyond the right edge, and Secret exists but is
        // not shown.
        form.AddLabel("Title", {Anchor::Top, {0, -40}, {600, 80}}, "Save");
        form.AddButton("Ok", {Anchor::Center, {}, {300, 100}}, "Save", [this] { ++saves; });
        form.AddButton("Far", {Anchor::Right, {900, 0}, {300, 100}}, "Beyond");
        form.AddButton("Secret", {Anchor::Left, {}, {300, 100}}, "Psst").SetShown(false);
        name = form.AddInput("Name", {Anchor::Bottom, {0, 100}, {600, 80}}, "Your name", 20);
        Step();
    }

    void Do(std::string_view line) { EXPECT_EQ(Obey(*this, line), R"({"ok":true})") << line; }
    std::string Answer(std::string_view line) { return Obey(*this, line); }

    Widget form;
    WidgetOf<InputField> name;
    int saves = 0;
};

TEST_F(DriverTest, ATapFindsItsTargetByNameTextOrPlaceWithMouseOrFinger) {
    for (const PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Phone}) {
        options.platform = platform;
        OpenForm();
        // The test object serves both platforms, so the count starts again. Five commands reach
        // the same button, one press each; 640 360 works because Ok sits at the centre.
        saves = 0;
        for (const char* line : {"tap Ok", "tap Form/Canvas/Ok", "tap Save", "tap 640 360", "hold Ok 1"}) Do(line);
        EXPECT_EQ(saves, 5);
        Quit();
    }
}

TEST_F(DriverTest, WhatCannotBeDoneIsRefusedWithItsReason) {
    OpenForm();
    // Laid over the whole form, so that even Ok, otherwise within reach, must be refused.
    form.AddDim("Dim");
    Step();
    const std::pair<const char*, const char*> refusals[] = {
        {"tap Ok", "covered by Form/Canvas/Dim"},
        {"tap Far", "off the screen"},
        {"tap Secret", "hidden"},
        {"tap Psst", "Nothing is named"},
        {"until Beyond", "The screen shows: Save"},
        {"get Ok Slider", "has no Slider"},
        {"key Hyper", "no key"},
        {"wait nan", "Usage: wait SECONDS"},
        {"drag 1 2 3 4", "Usage"},
        {"dance", "The commands are"},
    };
    for (const auto& [line, reason] : refusals) EXPECT_THAT(Answer(line), HasSubstr(reason));
    EXPECT_EQ(saves, 0);
}

TEST_F(DriverTest, TypingReachesTheFieldAndNoGameKey) {
    OpenForm();
    int framesOfR = 0;
    // Counts the frames in which R is held or pressed. Typing "Rr" must add none, while holding
    // the key for 0.5 seconds at 60 frames a second adds 30.
    const auto watching =
        Input::Polled().Subscribe([&] { framesOfR += Input::Held(Key::R) || Input::Pressed(Key::R); });
    for (const char* line : {"tap Your name", "type น้อง Rr", "key Backspace", "key Enter"}) Do(line);
    EXPECT_EQ(name->GetText(), "น้อง R");
    EXPECT_EQ(framesOfR, 0);
    Do("key r 0.5");
    EXPECT_EQ(framesOfR, 30);
}

TEST_F(DriverTest, PinchesAndSticksReachTheGameFrameByFrame) {
    StartIn("Empty");
    std::vector<float> gaps;
    Vec2 walked{};
    const auto watching = Input::Polled().Subscribe([&] {
        if (const auto two = Input::Touches(); two.size() == 2) gaps.push_back(two[1].position.x - two[0].position.x);
        walked += Input::Stick() * Time::Delta();
    });
    // 0.05 seconds are three frames, so the gap grows by (400 - 100) / 3 = 100 a frame, and the
    // fingers stay one more frame at 400.
    Do("pinch 640 360 100 400 0.05");
    EXPECT_THAT(gaps, testing::Pointwise(testing::FloatNear(.01f), {100.f, 200.f, 300.f, 400.f, 400.f}));
    Do("stick 0 0.5 2");
    // Half a stick for 2 seconds sums to 0.5 * 2 = 1, whatever the length of a frame.
    EXPECT_NEAR(walked.y, 1.f, .001f);
}

TEST_F(DriverTest, TheBootSceneStartsReachesItsServerInOneFrameAndKeepsTimeOverARestart) {
    options.size = {320, 180};
    Start();
    const auto manifest = net::Get(Platform::Current().siteUrl + "/patch.json", std::chrono::minutes(1));
    // The minute given to the request is only its limit; a single frame must be enough.
    Step();
    EXPECT_TRUE(manifest.Done() && !manifest.Faulted());

    Do("shot " + (DataFolder() / "boot.png").string());
    EXPECT_EQ(Image::FromPng(base::ReadFile(DataFolder() / "boot.png").value()).value().size, Pixels(320, 180));

    // An hour is skipped before the quit, and the restarted game must still be past it. In
    // between, waiting works but reading the screen is refused.
    Do("skip 3600");
    Application::Current().Quit();
    Do("wait 1");
    EXPECT_THAT(Answer("texts"), HasSubstr("has quit"));
    Do("restart");
    EXPECT_GT(WallClock::UtcNow(), DrivenClock::FirstMorning + std::chrono::hours(1));
}

}  // namespace
}  // namespace test
