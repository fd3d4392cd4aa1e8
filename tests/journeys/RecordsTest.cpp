/*
 * Checks the boards, cloud copy, logs, preferences and language by their traces: the server's
 * answers, the status text and the files in the data folder. Requests run as tasks, which a test
 * waits out before it reads their outcome. Options such as the platform and the language are set
 * before the game starts, and a restart or quit shows what outlives a run. Several writes are
 * delayed on purpose, so the waits are measured against those delays.
 */
#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/account/CloudSync.h"
#include "game/account/OnlineBoards.h"
#include "game/account/SaveSync.h"
#include "game/account/ServerSync.h"
#include "game/state/SaveStore.h"
#include "game/state/logs/HitchLogger.h"
#include "journeys/FieldJourney.h"

namespace test {

using game::CloudSync, game::OnlineBoards, game::SaveSync, testing::HasSubstr, testing::Not;

/// What the game keeps beside its save: boards, the cloud's copy, logs and the language.
class RecordsJourney : public FieldJourney {
protected:
    template <class T>
    base::Result<T> Outcome(base::Task<T> task) {
        // The outcome is read only when the task is done. A task that never ends fails in this
        // wait.
        Until([&] { return task.Done(); }, "an answer");
        return task.Outcome();
    }
    // A file that is missing reads as empty, so a comparison with "" also holds before the first
    // write.
    std::string File(const std::string& name) const { return base::ReadFile(DataFolder() / name).value_or(""); }
};

TEST_F(RecordsJourney, BoardsAndProfilesComeFromTheServer) {
    Enter();
    const auto ranking = Outcome(OnlineBoards::FetchRank(OnlineBoards::BoardTamer, 10));
    ASSERT_TRUE(ranking && ranking->Me && ranking->Rows.size() == 1);
    EXPECT_TRUE(ranking->Rows[0].isMe);
    EXPECT_EQ(ranking->Me->rank, 1);
    EXPECT_EQ(Outcome(OnlineBoards::FetchProfile(CloudSync::PlayerId())).value().name, "Mali");
    // The quote must travel as part of the id. If it broke the request, there would be an error
    // here and not a proper answer that nobody was found.
    EXPECT_FALSE(Outcome(OnlineBoards::FetchProfile("no\"body")).value().found);
    EXPECT_FALSE(Outcome(OnlineBoards::FetchRank("no such board", 10)));

    game::ServerSync::Active = false;
    // Read without waiting: when offline, the refusal is there as soon as the call returns.
    EXPECT_EQ(OnlineBoards::FetchProfile("anyone").Outcome().error().message, "Offline");
}

TEST_F(RecordsJourney, TheCloudMirrorKeepsTheNewerSave) {
    Enter("Empty");
    auto& host = engine::Entity::Create("Host").Add<engine::Component>();
    // Runs one whole login sync and returns the status it ended with. The routine needs a
    // component to run on, which is what the host is for.
    const auto sync = [&] {
        const engine::RunningRoutine running = host.Run(SaveSync::SyncAtLogin());
        Until([&] { return !running; }, "the mirror");
        Wait(1);
        return SaveSync::Status();
    };
    EXPECT_EQ(sync(), "Online · First save uploaded");
    EXPECT_EQ(sync(), "Online · Saves in sync");

    core::SaveData newer = game::SaveStore::Load();
    // The time last seen decides which save is newer. Three seconds are added and the result goes
    // straight to the cloud, so the local file is behind.
    newer.lastSeenUtcTicks += base::Ticks(std::chrono::seconds(3)).count();
    ASSERT_TRUE(Outcome(CloudSync::UploadAsync(newer.ToJson())));
    EXPECT_EQ(sync(), "Online · Using the cloud save (newer)");
    EXPECT_EQ(File("tirvast_save.json"), newer.ToJson());

    ++newer.tamer.level;
    game::SaveStore::Save(newer);
    SaveSync::MarkDirty();
    // A change marked dirty is pushed after a delay, not at once. One second more gives the upload
    // time to arrive.
    Wait(SaveSync::PushDelaySeconds + 1);
    EXPECT_EQ(Outcome(CloudSync::DownloadAsync()).value(), File("tirvast_save.json"));

    ExpectTrouble("Cloud load failed");
    Server().Stop();
    EXPECT_EQ(sync(), "Offline (using local save)");
}

TEST_F(RecordsJourney, EachRunHasItsLogAndAPhoneAPublicCopy) {
    options.platform = engine::PlatformKind::Phone;
    ExpectTrouble("a loose nail");
    StartIn("Empty");
    engine::Log::Warning("a loose nail");
    Wait(1.1);
    // Ends the first run, whose log then becomes the previous one. The new log has to start
    // without the old lines.
    Restart();

    const std::string first = File("tirvast_log_prev.txt");
    for (const char* line :
         {" === Tirvast ", "public copy: True\n", " [Warning] a loose nail\n", " hb frame=", " -- quitting normally\n"})
        EXPECT_THAT(first, HasSubstr(line));
    EXPECT_THAT(File("tirvast_log.txt"), Not(HasSubstr("nail")));
    EXPECT_FALSE(is_empty(DataFolder() / "Download/Tirvast"));
}

TEST_F(RecordsJourney, HitchesAreWrittenAWhileAfterTheLastUpToFourHundred) {
    StartIn("Empty");
    engine::Entity::Create("Hitches").Add<game::HitchLogger>();
    // None of these is written later. The .049 s step is just under the 50 ms that count as a
    // hitch, and 4.5 s is too long to be taken for one. The .07 s of the first step are passed
    // over too.
    for (const double seconds : {.07, 4.5, .049}) engine::World::Current().Step(seconds);
    Wait(1);
    engine::World::Current().Step(.06);
    // Two seconds after the last hitch nothing is written yet; at 3.1 s the file is there.
    Wait(2);
    EXPECT_EQ(File("hitch_log.txt"), "");
    Wait(1.1);
    EXPECT_THAT(File("hitch_log.txt"),
                testing::MatchesRegex("Tirvast hitch log[^\n]*\n[^\n]*SPIKE 60ms  scene=Empty[^\n]*\n"));

    // With the 60 ms entry from before, that makes 401 hitches, one more than the log keeps.
    for (int frame = 0; frame < 400; ++frame) engine::World::Current().Step(.05);
    Wait(3.1);
    // With the file gone, the pause has to write the whole log again from memory.
    std::filesystem::remove(game::HitchLogger::PathOnDisk());
    engine::Application::Current().PauseChanged.Raise(true);
    const std::string full = File("hitch_log.txt");
    EXPECT_EQ(std::ranges::count(full, '\n'), 401) << "the title and 400 entries";
    EXPECT_THAT(full, HasSubstr("SPIKE 50ms"));
}

TEST_F(RecordsJourney, OnlyOnTheWebPreferencesAreStoredUnasked) {
    for (const auto platform : {engine::PlatformKind::Desktop, engine::PlatformKind::Web}) {
        const bool web = platform == engine::PlatformKind::Web;
        // Each platform has its own key, so a value stored in one round can't pass for one of the
        // other.
        const std::string key = web ? "onTheWeb" : "onTheDesktop";
        options.platform = platform;
        Quit();
        StartIn("Empty");
        Wait(1);
        engine::Preferences::SetInt(key, 1);
        Wait(8);
        EXPECT_EQ(File("preferences.json").contains(key), web);

        // The first key may be stored already, so only a new one shows what losing focus does.
        engine::Preferences::SetInt(key + "Hidden", 1);
        engine::Application::Current().FocusChanged.Raise(false);
        EXPECT_EQ(File("preferences.json").contains(key + "Hidden"), web) << "a tab that loses focus stores at once";
    }
}

TEST_F(RecordsJourney, TheLanguageIsTheDevicesUntilThePlayerChooses) {
    options.language = "th";
    StartIn("Town");
    Until("ร้านคู่หู");
    // There is no German, so English is used. That Thai doesn't stay also shows that the device's
    // language isn't stored as if it were a choice.
    options.language = "de";
    Restart();
    Until("Partner Shop");

    core::Loc::Set(core::Language::Thai);
    Until("ร้านคู่หู");
    // The device still says German, so only the stored choice can bring Thai back.
    Restart();
    EXPECT_FALSE(core::Loc::English());
}

}  // namespace test
