#include "engine/assets/remote/RemoteContent.h"

#include "bake/BakeTest.h"
#include "bake/pack/Pack.h"
#include "bake/pack/Shipment.h"
#include "engine/assets/Assets.h"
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
        for (const std::string name : {"Oak", "Well", "Lamp"}) Source("templates/" + name + ".yaml", "name: " + name);
        Source("scenes/Boot.yaml", "entities: [{template: Lamp}]");
        Source("scenes/Forest.yaml", "entities: [{template: Oak}, {template: Lamp}]");
        Source("scenes/Town.yaml", "entities: [{template: Oak}, {template: Well}]");
        Publish();
        NextRun();
    }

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
        Platform::Current() = {.dataFolder = folder / "data", .siteUrl = site.Url()};
    }

    void Settle(const SceneLoad& load) {
        do {
            base::MainThread::WaitForOffloaded(std::chrono::seconds(1));
            world->Step(0);
        } while (!load.Ready() && !load.Failure());
    }

    /// The failure's text, if any.
    std::string Visit(const std::string& scene) {
        const auto load = Remote().LoadScene(scene);
        Settle(*load);
        return load->Failure() ? load->Failure()->message : "";
    }

    static RemoteContent& Remote() { return Service<RemoteContent>(); }

    static void AlterBundlesIn(const fs::path& bundles) {
        for (const auto& file : fs::directory_iterator(bundles)) {
            if (file.path().extension() != ".zip") continue;
            Must(base::WriteFileAtomically(file, std::string(file.file_size(), 'x')));
        }
    }

    const fs::path published = folder / "site/aa/dxt", cache = folder / "data/bundles";
    test::LocalServer site{{.siteFolder = folder / "site"}};
    std::optional<World> world;
};

TEST_F(RemoteContentTest, OnlyWhatRemoteScenesAloneUseIsLeftOutOfTheGameAndPackingRepeatsItself) {
    EXPECT_THAT(bake::FilesBelow(folder / "game"),
                testing::ElementsAre("scenes/Boot.json", "templates/Lamp.json", "uses/scenes/Boot.json"));

    const std::string catalog = Must(base::ReadFile(published / "catalog.json"));
    EXPECT_EQ(Must(Catalog::Parse(catalog)).bundles.size(), 3) << "each scene's own, and one that both share";
    last_write_time(settings.baked / "scenes/Town.json", fs::file_time_type::clock::now() - std::chrono::days(9));
    Publish();
    EXPECT_EQ(Must(base::ReadFile(published / "catalog.json")), catalog);
}

TEST_F(RemoteContentTest, ASceneIsDownloadedHeldActivatedAndReleased) {
    Must(Await(Remote().Initialize()));
    const std::int64_t everything = Must(Remote().DownloadSize("remote")),
                       forest = Must(Remote().DownloadSize("Forest"));
    EXPECT_FALSE(Remote().DownloadSize("Moon"));

    const base::Task<> prefetch = Remote().Download("Forest");
    const auto load = Remote().LoadScene("Forest");
    load->allowActivation = false;
    Settle(*load);
    EXPECT_TRUE(Await(prefetch));
    EXPECT_EQ(load->Progress(), .9f);
    EXPECT_FALSE(world->Find("Oak"));
    EXPECT_EQ(Remote().DownloadProgress("Forest"), 1.f);
    EXPECT_EQ(Must(Remote().DownloadSize("remote")), everything - forest);

    load->allowActivation = true;
    Settle(*load);
    EXPECT_TRUE(load->Done() && world->Find("Oak") && world->Find("Lamp"));

    EXPECT_EQ(Visit("Town"), "");
    EXPECT_FALSE(ContentFiles::Exists("scenes/Forest.json"));
    EXPECT_TRUE(ContentFiles::Exists("templates/Oak.json"));
}

TEST_F(RemoteContentTest, TheCacheServesLaterRunsAndAPatchBringsOnlyWhatChanged) {
    Must(Await(Remote().Download("remote")));
    site.Stop();
    NextRun();
    EXPECT_EQ(Visit("Town"), "");

    Source("templates/Well.yaml", "name: Fountain");
    Publish();
    site.Restart();
    NextRun();
    Must(Await(Remote().UpdateCatalog()));
    EXPECT_EQ(Must(Remote().DownloadSize("Forest")), 0);
    EXPECT_EQ(Visit("Town"), "");
    EXPECT_TRUE(world->Find("Fountain"));
    EXPECT_EQ(bake::FilesBelow(cache), bake::FilesBelow(published));
}

TEST_F(RemoteContentTest, AnAlteredBundleIsFetchedAgainOrRefusedButNeverUsed) {
    Must(Await(Remote().Download("remote")));
    AlterBundlesIn(cache);
    NextRun();
    EXPECT_EQ(Visit("Forest"), "");

    AlterBundlesIn(published);
    EXPECT_THAT(Visit("Town"), HasSubstr("damaged"));
    EXPECT_GT(Must(Remote().DownloadSize("Town")), 0);
    EXPECT_EQ(Service<Scenes>().ActiveName(), "Forest");
}

TEST_F(RemoteContentTest, ABadCatalogueIsAnErrorAndCannotNameAFileOutsideTheCache) {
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
