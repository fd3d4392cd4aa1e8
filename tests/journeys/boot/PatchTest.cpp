/*
 * Runs the start of the game against a folder that stands in for the download site, and changes
 * the manifest, the catalog and the bundles in it between starts and retries. What the patch
 * screen shows, what is still missing on the device and which content version counts as installed
 * are then compared with what the site offered. The game reads the site while it starts or
 * retries, so a test must publish before that step. Changes to the loaded config come right after
 * a restart, before the check has got to them.
 */
#include "base/JsonRecord.h"
#include "core/boot/ByteFormat.h"
#include "engine/assets/remote/RemoteContent.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/world/boot/patch/PatchService.h"
#include "journeys/boot/BootJourney.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using core::TirvastInfo, game::PatchService;
using testing::ElementsAre;

/// The game against a site whose files the test changes.
class Patch : public BootJourney {
protected:
    // The parent folder must exist before the copy, which doesn't create missing parents. The site
    // is set in the options here, ahead of any start, and offers content version 7 unless a test
    // publishes something else.
    Patch() {
        fs::create_directories(site / "aa");
        RestoreBundles();
        options.ownServer.siteFolder = site.Path();
        Publish({.contentVersion = 7});
    }

    // Replaces the whole manifest. A field that the caller leaves out falls back to its default
    // and doesn't keep the value published before.
    void Publish(const core::PatchManifest& manifest) { Write("patch.json", base::ToJsonText(manifest)); }
    // The file is swapped in as a whole, so a game that is reading the site can't meet half of it.
    // A failed assertion here leaves this function only, while the test itself runs on.
    void Write(const fs::path& file, std::string_view text) {
        ASSERT_TRUE(base::WriteFileAtomically(site / file, text));
    }
    void RestoreBundles() {
        // The old folder has to go first: the copy fails on a file that already exists, and files
        // a test added would otherwise stay.
        fs::remove_all(site / "aa/dxt");
        fs::copy(base::ContentFolder() / "site/aa/dxt", site / "aa/dxt");
    }

    // The bytes still to be fetched for a scene or label, 0 once everything is there. Being
    // static, it can be called from lambdas that capture nothing.
    static std::int64_t Missing(std::string_view sceneOrLabel) {
        return engine::Service<engine::RemoteContent>().DownloadSize(sceneOrLabel).value();
    }

    TemporaryFolder site;
};

TEST_F(Patch, MaintenanceHoldsThePlayerUntilARetryFindsItOver) {
    // Both reasons to stop the player apply at once, and the maintenance notice is the one that
    // must show.
    Publish({.minVersion = "9.0", .maintenance = true});
    Start();
    Until("The server is under maintenance");
    Look("maintenance");
    Tap("ไทย");
    EXPECT_TRUE(Sees("ปิดปรับปรุงชั่วคราว"));
    Tap("EN");

    // The unclosed tag has to appear as plain text. The flag is repeated because each manifest
    // replaces the one before.
    Publish({.maintenance = true, .maintenanceMessage = "Back at <b>noon"});
    Tap("Retry");
    Until("Back at <b>noon");
    // Leaving the flag out ends the maintenance. Since EN was tapped last, the English notes are
    // expected and not the Thai ones.
    Publish({.latestVersion = "1.1", .notes = "ใหม่", .notesEn = "Ten new hats"});
    Tap("Retry");
    Until("Ten new hats");
    // The offer to download may or may not come first. The version notice must follow either way.
    if (Sees("Additional download")) Tap("Download");
    Until("Version 1.1 is available.");
    Look("new-version");
    Tap("Later");
    ReachTitle();
    EXPECT_THAT(OpenedUrls(), testing::IsEmpty());
}

TEST_F(Patch, ARequiredUpdateNeverLetsThePlayerOnAndOpensOnlyWebPages) {
    ExpectTrouble("file:///bin/sh");
    // The first address is no web page, so it is refused and reported. The second is opened, which
    // leaves exactly one entry in the list after both rounds.
    for (const char* store : {"file:///bin/sh", "https://store.example/tirvast"}) {
        Publish({.latestVersion = "2.1", .minVersion = "2.0", .storeUrl = store});
        Restart();
        Until("the latest is 2.1");
        Look("update-required");
        Tap("Open the download page");
        // Opening the page must not let the player on: the notice still stands five seconds later.
        Wait(5);
        EXPECT_TRUE(Sees("Update required"));
    }
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://store.example/tirvast"));
}

TEST_F(Patch, AFreshInstallAsksBeforeItDownloadsTheMapsAndOnlyOnce) {
    Publish({.contentVersion = 7, .notes = "หมวกใหม่สิบใบ", .notesEn = "Ten new hats"});
    options.network = engine::NetworkKind::MobileData;
    Start();
    Until("Additional download");
    Wait(5);

    // Only the start scene has come by itself, during the intro.
    EXPECT_EQ(Missing(TirvastInfo::ForestScene), 0);
    EXPECT_GT(Missing(TirvastInfo::CapitalScene), 0);
    EXPECT_TRUE(Sees("Additional download: " + core::ByteFormat::Size(Missing("remote"))));
    EXPECT_TRUE(Sees("Ten new hats"));
    // Mobile data alone brings no advice. It also takes a download above the config's limit, which
    // another test lowers for that purpose.
    EXPECT_FALSE(Sees("Wi-Fi"));
    Look("download");
    Tap("Download");
    Until("Downloading ");
    Until("The game is up to date");
    Look("up-to-date");
    for (const std::string_view scene : TirvastInfo::WorldScenes) EXPECT_EQ(Missing(scene), 0) << scene;

    Restart();
    // Nobody taps Download this time, so a second question would keep the last text from
    // appearing.
    Until("Game data #7");
    Until("The game is up to date");
}

TEST_F(Patch, TheBrowserAsksForNoMapsAndFetchesWhatShipsAfterItsTitleOnceTheTitleIsUp) {
    options.platform = engine::PlatformKind::Web;
    Start();
    Until("The game is up to date");
    EXPECT_GT(Missing(engine::Catalog::AfterTitle), 0);
    ReachTitle();
    Until([] { return Missing(engine::Catalog::AfterTitle) == 0; }, "what ships after the title");
    EXPECT_GT(Missing(TirvastInfo::CapitalScene), 0) << "a map comes when the player goes there";
}

TEST_F(Patch, ALargeDownloadOnMobileDataComesWithAdvice) {
    for (const auto network : {engine::NetworkKind::MobileData, engine::NetworkKind::Local}) {
        options.network = network;
        Restart();
        // The limit is set in the config of the run that has just started. At 0.01 MB the maps
        // surely exceed it, so the network kind alone decides about the advice.
        engine::Assets::Find<game::PatchConfig>("PatchConfig")->askAboveMb = .01f;
        Until("Additional download");
        EXPECT_EQ(Sees("Wi-Fi is recommended"), network == engine::NetworkKind::MobileData);
    }
}

TEST_F(Patch, ADownloadThatBreaksCountsForNothingAndIsRetried) {
    // The paths are gathered before the first write, since writing into a folder while iterating
    // over it could skip files or list them twice. Each archive keeps its first half, 500 of 1000
    // bytes for example.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(site / "aa/dxt"), {})) {
        if (file.extension() == ".zip") Write(file, base::ReadFile(file)->substr(0, fs::file_size(file) / 2));
    }
    Start();
    Until("Additional download");
    Tap("Download");
    Until("Download failed");
    Look("download-failed");
    // A broken download must not be booked as version 7. That happens only after the retry with
    // whole bundles.
    EXPECT_EQ(PatchService::InstalledContentVersion(), 0);

    RestoreBundles();
    Tap("Retry");
    SignIn();
    EXPECT_EQ(PatchService::InstalledContentVersion(), 7);
}

TEST_F(Patch, WithoutAServerTheGameGoesOnAndAfterAFailedCheckOnlyByChoice) {
    // Neither file can be parsed: the manifest breaks off before its value, and the catalog is a
    // web page.
    Write("patch.json", R"({"minVersion": )");
    Write("aa/dxt/catalog.json", "<html>");
    Start();
    Until("Checking game version");
    EXPECT_GT(engine::World::Current().Find("Patch/Card/Bar/Fill")->Get<engine::UiImage>()->fillAmount, 0.f);
    Until("Couldn't check the version");

    // The manifest is now readable while the catalog is still broken. This failure stops the
    // player until they choose to play offline.
    Publish({.contentVersion = 7});
    Restart();
    Until("Update check failed");
    Look("check-failed");
    Tap("Play offline");
    Until("The game is up to date (v");

    RestoreBundles();
    Restart();
    ReachTitle();
    Publish({.contentVersion = 8});
    // Version 8 is announced, but without a catalog it can't be installed, so the device must go
    // on naming 7.
    fs::remove(site / "aa/dxt/catalog.json");
    Restart();
    ReachTitle();
    EXPECT_EQ(PatchService::InstalledContentVersion(), 7);
}

TEST_F(Patch, ABuildThatNamesNoManifestStillFetchesItsMapsAndWithoutThemPlaysOffline) {
    for (const bool remoteContent : {true, false}) {
        Restart();
        game::PatchConfig& config = *engine::Assets::Find<game::PatchConfig>("PatchConfig");
        // Done after the restart, as each round needs the change in the config of its own run.
        config.manifestUrl.clear();
        config.useRemoteContent = remoteContent;
        if (remoteContent) {
            Until("Additional download");
            EXPECT_FALSE(Shown("Patch/Card/NotesBox")) << "no manifest, no notes";
            Look("download-without-manifest");
            Tap("Download");
            Until("The game is up to date");
        } else {
            Until("Couldn't check the version (no internet). You can still play.");
        }
        ReachTitle();
        EXPECT_EQ(PatchService::InstalledContentVersion(), 0) << "no manifest named a version";
    }
}

}  // namespace
}  // namespace test
