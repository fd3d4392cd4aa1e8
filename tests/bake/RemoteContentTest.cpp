/*
 * Publishes small games made of scenes and templates and plays them against a local server,
 * following the bundles from packing through download and cache to the loaded scene. Publish
 * bakes, packs and mounts; NextRun stands for a restart that keeps the data folder, and with it
 * the cache. Content is changed in the sources, on the server or in the cache between runs, and
 * the tests then ask for download sizes, mounted files and entities in the world. Loading goes on
 * while the world steps, so Settle steps it until a load is ready or has failed.
 */
#include "engine/assets/remote/RemoteContent.h"

#include "bake/BakeTest.h"
#include "bake/pack/Pack.h"
#include "bake/pack/Shipment.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "support/Await.h"
#include "support/server/LocalServer.h"
#include "support/server/Must.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::Await, test::Must;
using testing::HasSubstr;

/// From the sources, through the packing and a real server, to a loaded scene.
class RemoteContentTest : public test::BakeTest {
protected:
    RemoteContentTest() {
        Source("remote.yaml", "{label: remote, scenes: [Forest, Town]}");
        Source("web/patch.json", "{}");
        // Oak is used by both remote scenes, Well by Town alone, and Lamp by Forest but also by
        // Boot, which is not in the list and so ships.
        for (const std::string name : {"Oak", "Well", "Lamp"}) Source("templates/" + name + ".yaml", "name: " + name);
        Source("scenes/Boot.yaml", "entities: [{template: Lamp}]");
        Source("scenes/Forest.yaml", "entities: [{template: Oak}, {template: Lamp}]");
        Source("scenes/Town.yaml", "entities: [{template: Oak}, {template: Well}]");
        Publish();
        NextRun();
    }

    // The world goes first, so no entity is left from the old content when the mounted files are
    // swapped. NextRun has to follow before another scene is loaded.
    void Publish() {
        world.reset();
        Must(Bake());
        Must(bake::Pack(settings.sources, settings.baked, folder.Path()));
        ContentFiles::UnmountAll();
        Must(ContentFiles::Mount(folder / "game"));
    }

    void NextRun() {
        world.emplace();
        Assets::ReleaseUnused();
        // Writing the whole record also resets the kind of platform, so a browser test calls
        // InBrowser again after this.
        Platform::Current() = {.dataFolder = folder / "data", .siteUrl = site.Url()};
    }

    void Settle(const SceneLoad& load) {
        // At least one step is made, even for a load that was ready already: a held scene needs it
        // to activate.
        do {
            base::MainThread::WaitForOffloaded(std::chrono::seconds(1));
            world->Step(0);
        } while (!load.Ready() && !load.Failure());
    }

    /// The failure's text, if any.
    std::string Visit(const std::string& scene) { return Settled(Remote().LoadScene(scene)); }
    std::string VisitShipped(const std::string& scene) { return Settled(Remote().LoadShippedScene(scene)); }

    std::string Settled(const std::shared_ptr<SceneLoad>& load) {
        Settle(*load);
        return load->Failure() ? load->Failure()->message : "";
    }

    /// Bell ships, but only a scene after the title uses it, and Horn is loaded by name before the title.
    void SplitForTheBrowser() {
        Source("remote.yaml", R"({label: remote, scenes: [Forest, Town], firstScene: Boot, afterTitle: [templates/],
                                  beforeTitle: [templates/Horn]})");
        for (const std::string name : {"Bell", "Horn"}) Source("templates/" + name + ".yaml", "name: " + name);
        Source("scenes/Rift.yaml", "entities: [{template: Bell}]");
        Publish();
        NextRun();
    }

    /// Starts as the browser game does, from its one zip.
    void InBrowser() {
        ContentFiles::UnmountAll();
        Must(ContentFiles::Mount(folder / "web/game.zip"));
        Platform::Current().kind = PlatformKind::Web;
    }

    fs::path CachedAfterTitle() const {
        const Catalog catalog = Must(Catalog::Parse(Must(base::ReadFile(published / Catalog::FileName))));
        const auto bundles = Must(catalog.BundlesOf(Catalog::AfterTitle));
        EXPECT_EQ(bundles.size(), 1);
        return cache / bundles.front().FileName();
    }

    static RemoteContent& Remote() { return Service<RemoteContent>(); }

    static void AlterBundlesIn(const fs::path& bundles) {
        for (const auto& file : fs::directory_iterator(bundles)) {
            if (file.path().extension() != ".zip") continue;
            // The size stays as it was, so only the contents can give the change away.
            Must(base::WriteFileAtomically(file, std::string(file.file_size(), 'x')));
        }
    }

    // Destroyed from the last up: the world goes before the server, and the folder of the base
    // class after both.
    const fs::path published = folder / "site/aa/dxt", cache = folder / "data/bundles";
    test::LocalServer site{{.siteFolder = folder / "site"}};
    std::optional<World> world;
};

TEST_F(RemoteContentTest, OnlyWhatRemoteScenesAloneUseIsLeftOutOfTheGameAndPackingRepeatsItself) {
    // Lamp stays, since Boot uses it; Oak and Well serve the remote scenes alone.
    EXPECT_THAT(bake::FilesBelow(folder / "game"),
                testing::ElementsAre("scenes/Boot.json", "templates/Lamp.json", "uses/scenes/Boot.json"));

    const std::string catalog = Must(base::ReadFile(published / "catalog.json"));
    EXPECT_EQ(Must(Catalog::Parse(catalog)).bundles.size(), 3) << "each scene's own, and one that both share";
    // A different file time must not reach the bundles, whose hashes are in the catalogue.
    last_write_time(settings.baked / "scenes/Town.json", fs::file_time_type::clock::now() - std::chrono::days(9));
    Publish();
    EXPECT_EQ(Must(base::ReadFile(published / "catalog.json")), catalog);
}

TEST_F(RemoteContentTest, ASceneIsDownloadedHeldActivatedAndReleased) {
    Must(Await(Remote().Initialize()));
    const std::int64_t everything = Must(Remote().DownloadSize("remote")),
                       forest = Must(Remote().DownloadSize("Forest"));
    EXPECT_FALSE(Remote().DownloadSize("Moon"));

    // Prefetch and scene ask for the same bundles at once, and both must finish.
    const base::Task<> prefetch = Remote().Download("Forest");
    const auto load = Remote().LoadScene("Forest");
    load->allowActivation = false;
    Settle(*load);
    EXPECT_TRUE(Await(prefetch));
    EXPECT_EQ(load->Progress(), .9f);
    EXPECT_FALSE(world->Find("Oak"));
    EXPECT_EQ(Remote().DownloadProgress("Forest"), 1.f);
    // Forest's size counts the bundle it shares with Town, so that one is paid for too.
    EXPECT_EQ(Must(Remote().DownloadSize("remote")), everything - forest);

    load->allowActivation = true;
    Settle(*load);
    EXPECT_TRUE(load->Done() && world->Find("Oak") && world->Find("Lamp"));

    EXPECT_EQ(Visit("Town"), "");
    // Town still needs the shared bundle, so Oak stays mounted while Forest's own goes.
    EXPECT_FALSE(ContentFiles::Exists("scenes/Forest.json"));
    EXPECT_TRUE(ContentFiles::Exists("templates/Oak.json"));
}

TEST_F(RemoteContentTest, TheCacheServesLaterRunsAndAPatchBringsOnlyWhatChanged) {
    Must(Await(Remote().Download("remote")));
    // With the server gone, only the cache can supply Town.
    site.Stop();
    NextRun();
    EXPECT_EQ(Visit("Town"), "");

    Source("templates/Well.yaml", "name: Fountain");
    Publish();
    site.Restart();
    NextRun();
    Must(Await(Remote().UpdateCatalog()));
    // Well belongs to Town's own bundle, so Forest has nothing new to fetch.
    EXPECT_EQ(Must(Remote().DownloadSize("Forest")), 0);
    EXPECT_EQ(Visit("Town"), "");
    EXPECT_TRUE(world->Find("Fountain"));
    // Equal names mean that the replaced bundle has left the cache.
    EXPECT_EQ(bake::FilesBelow(cache), bake::FilesBelow(published));
}

TEST_F(RemoteContentTest, AnAlteredBundleIsFetchedAgainOrRefusedButNeverUsed) {
    Must(Await(Remote().Download("remote")));
    AlterBundlesIn(cache);
    NextRun();
    EXPECT_EQ(Visit("Forest"), "");

    // Now the server's copies are wrong as well, so fetching again cannot help. The active scene
    // stays, and the bad download does not count as had.
    AlterBundlesIn(published);
    EXPECT_THAT(Visit("Town"), HasSubstr("damaged"));
    EXPECT_GT(Must(Remote().DownloadSize("Town")), 0);
    EXPECT_EQ(Service<Scenes>().ActiveName(), "Forest");
}

TEST_F(RemoteContentTest, TheBrowserDownloadsWhatShipsAfterItsTitleButForWhatTheWayThereUses) {
    SplitForTheBrowser();
    const bake::FileNames desktop = bake::FilesBelow(folder / "game");
    EXPECT_TRUE(desktop.contains("templates/Bell.json") && desktop.contains("templates/Horn.json"));

    InBrowser();
    EXPECT_FALSE(ContentFiles::Exists("templates/Bell.json"));
    for (const std::string file : {"scenes/Rift.json", "templates/Lamp.json", "templates/Horn.json"}) {
        EXPECT_TRUE(ContentFiles::Exists(file)) << file;
    }
    Must(Await(Remote().Initialize()));
    EXPECT_GT(Must(Remote().DownloadSize(Catalog::AfterTitle)), 0);

    // A remote scene lies after the title, so loading it brings the rest of the shipped content
    // along.
    EXPECT_EQ(Visit("Forest"), "");
    EXPECT_TRUE(world->Find("Oak") && ContentFiles::Exists("templates/Bell.json"));
    EXPECT_EQ(Must(Remote().DownloadSize(Catalog::AfterTitle)), 0);
    EXPECT_EQ(VisitShipped("Rift"), "");
    EXPECT_TRUE(world->Find("Bell")) << "it stays for the rest of the run";

    NextRun();
    Must(Await(Remote().Initialize()));
    EXPECT_EQ(Must(Remote().DownloadSize(Catalog::AfterTitle)), 0) << "the desktop's game has all that ships";
}

TEST_F(RemoteContentTest, ADamagedOrHalfWrittenCopyOfWhatShipsAfterTheTitleIsFetchedAgainAndSaidSo) {
    SplitForTheBrowser();
    InBrowser();
    Must(Await(Remote().Download(std::string(Catalog::AfterTitle))));
    const fs::path copy = CachedAfterTitle();
    const std::string sound = Must(base::ReadFile(copy));
    // One copy is cut short, the other has the right size but wrong bytes.
    for (const std::string& kept : {sound.substr(0, sound.size() / 2), std::string(sound.size(), 'x')}) {
        Must(base::WriteFileAtomically(copy, kept));
        NextRun();
        InBrowser();
        std::vector<std::string> logged;
        const Log::Listener listener([&](LogType, std::string_view line) { logged.emplace_back(line); });
        // Taking the count empties it, so the 1 below belongs to this pass.
        BundleCache::TakeDamagedCopies();
        EXPECT_EQ(VisitShipped("Rift"), "");
        EXPECT_TRUE(world->Find("Bell"));
        EXPECT_EQ(Must(base::ReadFile(copy)), sound);
        EXPECT_THAT(logged, testing::Contains(HasSubstr("was damaged, so it is downloaded again")));
        EXPECT_EQ(BundleCache::TakeDamagedCopies(), 1) << "for the game to tell the player";
    }
}

TEST_F(RemoteContentTest, ABadCatalogueIsAnErrorAndCannotNameAFileOutsideTheCache) {
    // Three characters and 61 more make 64, the length of a SHA-256 in hex, so the length alone
    // does not betray it.
    const std::string climbing = "../" + std::string(61, 'a');
    for (const std::string& catalog :
         {std::string(R"({"bundles": [{"sha)"),
          R"({"bundles": [{"size": 1, "keys": ["Town"], "sha256": ")" + climbing + "\"}]}"}) {
        Must(base::WriteFileAtomically(published / "catalog.json", catalog));
        EXPECT_THAT(Visit("Town"), HasSubstr("catalogue"));
    }
    EXPECT_THAT(bake::FilesBelow(folder / "data"), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
