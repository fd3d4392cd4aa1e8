/*
 * Plays several runs of the game over one data folder by replacing the world, and checks what the
 * preferences keep, when they are written and what becomes of a file that can't be read.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/platform/Display.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "support/Folders.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    void NextRun() {
        // The old world is destroyed before the new one is made, which ends the run. The new one
        // has its own platform, so the folder must be set again before preferences are first read.
        world.emplace();
        Platform::Current().dataFolder = data.Path();
    }

    // Outlives the world, which is destroyed first, so the folder is still there when the last run
    // ends.
    test::TemporaryFolder data;
    std::optional<World> world;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesFromRunToRun) {
    NextRun();
    Preferences::SetInt("fps", 45);
    Preferences::SetFloat("scale", .7f);
    Preferences::SetFloat("volume", 1.f);
    Preferences::SetString("name", "น้องมะลิ");
    Preferences::SetString("gone", "soon");
    EXPECT_FALSE(exists(data / "preferences.json"));
    Preferences::Flush();
    EXPECT_TRUE(exists(data / "preferences.json"));
    // This and the window mode change after the flush; the next run sees them only because ending
    // a run saves too.
    Preferences::Delete("gone");
    Display::Current().SetResolution({800, 600}, WindowMode::Maximized);

    NextRun();
    EXPECT_EQ(Preferences::GetInt("fps"), 45);
    EXPECT_EQ(Preferences::GetFloat("scale"), .7f);
    // A whole number must still come back as a float.
    EXPECT_EQ(Preferences::GetFloat("volume"), 1.f);
    EXPECT_EQ(Preferences::GetString("name"), "น้องมะลิ");
    // A value of another type counts as absent and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", 3), 3);
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_EQ(Display::Current().Mode(), WindowMode::Maximized);
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideWithAWarning) {
    std::vector<LogType> logged;
    const Log::Listener listener([&](LogType type, std::string_view) { logged.push_back(type); });
    // The first is cut short; the second is valid JSON but not an object.
    for (const char* damaged : {R"({"fps": 4)", "[]"}) {
        ASSERT_TRUE(base::WriteFileAtomically(data / "preferences.json", damaged));
        NextRun();
        EXPECT_EQ(Preferences::GetInt("fps", 60), 60);
    }
    EXPECT_THAT(logged, testing::ElementsAre(LogType::Warning, LogType::Warning));
    EXPECT_EQ(base::ReadFile(data / "preferences.json.damaged").value(), R"({"fps": 4)");
    // The second damaged file gets a number, so it doesn't overwrite the first.
    EXPECT_EQ(base::ReadFile(data / "preferences.json.damaged-2").value(), "[]");
}

}  // namespace
}  // namespace engine
