/*
 * Checks when preferences reach the file on disk, and on which platforms a saver object is kept.
 * The fixture points the global platform at a temporary folder, and each test boots the saver,
 * steps the world, sets a probe preference and reads the file back through Saved. The first test
 * runs once per platform and asks for a save directly. The second keeps the Web default and raises
 * the application's focus and pause notices instead.
 */
#include "game/state/WebStorageFlush.h"

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/WorldTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "support/Folders.h"

namespace game {
namespace {

using engine::PlatformKind;

class WebStorageFlushTest : public test::WorldTest {
protected:
    // `data` is declared below but is already built when this body runs, so its path can be read
    // here.
    explicit WebStorageFlushTest(PlatformKind kind = PlatformKind::Web) {
        engine::Platform::Current().kind = kind;
        engine::Platform::Current().dataFolder = data.Path();
    }

    /// What the preferences file holds for `key`, or -1.
    int Saved(std::string_view key) const {
        // Reads the disk afresh on each call, so a preference held only in memory does not count.
        // A failed read is passed on as a failed parse, and both end in -1.
        const auto text = base::ReadFile(data / "preferences.json");
        const auto json = text ? base::ParseJson(*text) : base::Fail(text);
        return json && json->contains(key) ? (*json)[key].get<int>() : -1;
    }

    test::TemporaryFolder data;
};

class WebStorageFlushBootTest : public WebStorageFlushTest, public testing::WithParamInterface<PlatformKind> {
protected:
    WebStorageFlushBootTest() : WebStorageFlushTest(GetParam()) {}
};

TEST_P(WebStorageFlushBootTest, OnlyAWebBuildKeepsASaverAndEveryBuildSavesWhenAsked) {
    WebStorageFlush::Boot();
    // The second Boot must add nothing: the Web case still finds one saver.
    WebStorageFlush::Boot();
    Step();
    const auto savers = World::Current().FindAll<WebStorageFlush>(Search::All);
    EXPECT_EQ(savers.size(), GetParam() == PlatformKind::Web ? 1u : 0u);
    if (!savers.empty()) EXPECT_EQ(savers[0]->Owner().name, "~WebStorageFlush");

    engine::Preferences::SetInt("tirvast.probe", 3);
    WebStorageFlush::FlushNow();
    EXPECT_EQ(Saved("tirvast.probe"), 3);
}

INSTANTIATE_TEST_SUITE_P(EachPlatform, WebStorageFlushBootTest,
                         testing::Values(PlatformKind::Desktop, PlatformKind::Phone, PlatformKind::Web));

TEST_F(WebStorageFlushTest, LeavingThePageSavesAtOnceAndComingBackWaitsForTheClock) {
    WebStorageFlush::Boot();
    Step();
    auto& application = engine::Application::Current();
    const struct {
        const char* moment;
        base::Event<bool>& notice;
        bool value;
        bool saves;
    } moments[] = {
        {"focus gained", application.FocusChanged, true, false},
        {"focus lost", application.FocusChanged, false, true},
        {"resumed", application.PauseChanged, false, false},
        {"paused", application.PauseChanged, true, true},
    };
    // Raised before each notice, so the rows write 2, 3, 4 and 5 and a save left by an earlier row
    // cannot pass for a new one.
    int value = 1;
    for (const auto& moment : moments) {
        engine::Preferences::SetInt("tirvast.probe", ++value);
        moment.notice.Raise(moment.value);
        EXPECT_EQ(Saved("tirvast.probe") == value, moment.saves) << moment.moment;
        StepFor(8.1);
        EXPECT_EQ(Saved("tirvast.probe"), value) << "the clock saves after " << moment.moment;
    }
}

}  // namespace
}  // namespace game
