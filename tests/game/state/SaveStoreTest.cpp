/*
 * Exercises reading, upgrading, replacing and setting aside the save file, with the clock under
 * the test's control where time matters. Load yields a usable record whatever the file holds,
 * while Peek yields nothing when there is no record to read. Neither of them changes a file it
 * cannot use. The last test covers DeviceClock, which keeps its floor inside the save itself.
 */
#include "game/state/SaveStore.h"

#include <regex>

#include "base/Files.h"
#include "engine/ContentTest.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "game/state/DeviceClock.h"

namespace game {
namespace {

using engine::LogType;

// Collects the warnings logged during a test and lists the backups in its data folder.
class SaveStoreTest : public test::ContentTest {
protected:
    // The tests install clocks that may refer to their own local variables, so the system clock
    // must be back before another test asks for the time.
    ~SaveStoreTest() override { engine::WallClock::Use(base::SystemUtcNow); }

    std::vector<std::string> Warnings() const { return warnings; }
    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("tirvast_save.json.bak-")) names.push_back(name);
        }
        return names;
    }

    std::vector<std::string> warnings;
    // Declared after warnings and therefore destroyed before it, so no late log line can reach a
    // vector that is gone.
    engine::Log::Listener listener{[this](LogType type, std::string_view line) {
        if (type == LogType::Warning) warnings.emplace_back(line);
    }};
};

TEST_F(SaveStoreTest, WithoutAFileThereIsAFreshRecordAndNothingIsWrittenOrSaid) {
    EXPECT_EQ(SaveStore::PathOnDisk(), data / "tirvast_save.json");
    EXPECT_EQ(SaveStore::Load().ToJson(), core::SaveData().ToJson());
    EXPECT_FALSE(SaveStore::Peek());
    SaveStore::Delete();
    EXPECT_FALSE(std::filesystem::exists(SaveStore::PathOnDisk()));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SaveStoreTest, AFileThatHoldsNoRecordGivesAFreshOneAndStaysUntilTheNextSave) {
    struct Case {
        std::string text;
        bool warned;
    };
    // Blank text and a JSON null count as no record and pass silently; only text that fails to
    // parse is worth a warning.
    for (const Case& file : {Case{"", false}, Case{" \n", false}, Case{"null", false}, Case{R"({"gold": 1)", true}}) {
        SCOPED_TRACE(file.text);
        warnings.clear();
        ASSERT_TRUE(base::WriteFileAtomically(SaveStore::PathOnDisk(), file.text));
        EXPECT_EQ(SaveStore::Load().ToJson(), core::SaveData().ToJson());
        EXPECT_FALSE(SaveStore::Peek());
        EXPECT_EQ(base::ReadFile(SaveStore::PathOnDisk()).value(), file.text);
        if (file.warned) {
            // One warning comes from Load and one from Peek, in that order.
            ASSERT_EQ(Warnings().size(), 2u);
            EXPECT_TRUE(Warnings()[0].starts_with("[Tirvast] Could not read save, starting fresh: "));
            EXPECT_TRUE(Warnings()[1].starts_with("[Tirvast] Could not read save: "));
        } else {
            EXPECT_TRUE(Warnings().empty());
        }
    }
}

TEST_F(SaveStoreTest, AnOldSaveIsUpgradedOnEveryReadAndWrittenIndented) {
    ASSERT_TRUE(base::WriteFileAtomically(SaveStore::PathOnDisk(), R"({"saveVersion": 3, "gold": 12})"));
    for (const core::SaveData& read : {SaveStore::Load(), SaveStore::Peek().value()}) {
        EXPECT_EQ(read.saveVersion, core::SaveData::CurrentVersion);
        EXPECT_TRUE(read.characterCreated);
    }
    SaveStore::Save(SaveStore::Load());
    const std::string written = base::ReadFile(SaveStore::PathOnDisk()).value();
    // The version is written out here, so raising CurrentVersion means changing this text as well.
    EXPECT_NE(written.find("\n    \"saveVersion\": 10"), std::string::npos) << written;
    EXPECT_FALSE(std::filesystem::exists(data / "tirvast_save.json.tmp"));
}

TEST_F(SaveStoreTest, ANewCharacterSetsTheOldSaveAsideOncePerSecond) {
    // The clock stands still, so every backup in this test gets the same name.
    engine::WallClock::Use([] { return base::UnixEpoch + std::chrono::seconds(1'800'000'000); });
    SaveStore::StartNewCharacter("male");
    EXPECT_TRUE(Backups().empty());

    core::SaveData first = SaveStore::Load();
    EXPECT_EQ(first.gender, "male");
    EXPECT_TRUE(first.characterCreated && !first.prologueDone && first.ownedMembers.empty());
    first.playerName = "first";
    SaveStore::Save(first);
    // This sets "first" aside; the next call sets "second" aside under the same name and replaces
    // it, which leaves one backup.
    SaveStore::StartNewCharacter("female");
    core::SaveData second = SaveStore::Load();
    second.playerName = "second";
    SaveStore::Save(second);
    SaveStore::StartNewCharacter("Male");

    const std::vector<std::string> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(std::regex_match(backups[0], std::regex(R"(tirvast_save\.json\.bak-\d{8}-\d{6})"))) << backups[0];
    EXPECT_EQ(core::SaveData::FromJson(base::ReadFile(data / backups[0]).value())->playerName, "second");
    // The match is exact: "Male" with a capital is not "male" and ends up as female.
    EXPECT_EQ(SaveStore::Load().gender, "female");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SaveStoreTest, TheEggClockNeverGoesBack) {
    base::Ticks now = base::UnixEpoch + std::chrono::hours(500'000);
    engine::WallClock::Use([&] { return now; });
    core::SaveData save;
    // The clock works on this save by reference: asking for the time also moves lastSeenUtcTicks
    // forward.
    const DeviceClock clock(save);
    const base::Ticks start = now;
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(save.lastSeenUtcTicks, start.count());

    // An hour back still reads as start. The three hours added next put the device two hours past
    // it, and only then does time move on.
    now -= std::chrono::hours(1);
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(save.lastSeenUtcTicks, start.count());

    now += std::chrono::hours(3);
    EXPECT_EQ(clock.UtcNow(), now);
    EXPECT_EQ(save.lastSeenUtcTicks, now.count());
}

}  // namespace
}  // namespace game
