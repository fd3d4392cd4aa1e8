/*
 * Starts the whole application offscreen with a temporary content and data folder, runs it until
 * it quits, and starts it again to see what was kept. Hooks write to a shared `story`, which the
 * test reads after each start.
 */
#include "engine/platform/App.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/Scenes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "support/Folders.h"

namespace engine {
namespace {

// Shared by both runs; the first registration hook empties it, so it has to stay ahead of the hook
// that tells of the registration.
std::vector<std::string> story;

void Tell(std::string_view moment) {
    story.push_back(fmt::format("{} [{}]", moment, Service<Scenes>().ActiveName()));
}

base::Task<> SaveInTwoSteps() {
    // Two waits on background work put the write well after the moment of quitting. Were quitting
    // not to wait for the whole task, the next run would still read 0.
    for (int step = 0; step < 2; ++step) std::ignore = co_await base::InBackground([] { return base::Result<>(); });
    Preferences::SetInt("runs", Preferences::GetInt("runs") + 1);
    co_return {};
}

class AppTest : public testing::Test {
protected:
    AppTest() { EXPECT_TRUE(base::WriteFileAtomically(folder / "content/scenes/First.json", "{}")); }

    // Declared before `options`, whose paths are built from it.
    test::TemporaryFolder folder;
    AppOptions options{.window = {.size = {64, 64}, .offscreen = true},
                       .platform = {.dataFolder = folder / "data"},
                       .content = {base::ContentFolder() / "baked", folder / "content"},
                       .firstScene = "First"};
};

TEST_F(AppTest, HooksRunInOrderAndWorkBegunAtQuittingIsThereInTheNextRun) {
    options.hooks = {.atRegistration = {[] { story.clear(); }, [] { Tell("registration"); }},
                     .beforeFirstScene = {[] { Tell("before"); }},
                     .afterFirstScene = {[] { Tell("after"); }}};
    for (const int run : {0, 1}) {
        const auto app = App::Start(options);
        ASSERT_TRUE(app) << app.error().message;
        EXPECT_THAT(story, testing::ElementsAre("registration []", "before []", "after [First]"));
        EXPECT_EQ(Preferences::GetInt("runs"), run);

        Application::Current().Quitting.Listen(SaveInTwoSteps);
        // Quits in the layout phase of a frame, so `Run` returns by itself.
        World::Current().At(FramePhase::Layout).Listen([] { Application::Current().Quit(); });
        (*app)->Run();
    }
}

TEST_F(AppTest, WhatIsMissingIsNamed) {
    options.firstScene = "Nowhere";
    EXPECT_THAT(App::Start(options).error().message, testing::HasSubstr("Nowhere"));
    options.content = {folder / "unbaked"};
    // The scene is still missing too, yet the message has to name the content folder.
    EXPECT_THAT(App::Start(options).error().message, testing::HasSubstr("unbaked"));
}

}  // namespace
}  // namespace engine
