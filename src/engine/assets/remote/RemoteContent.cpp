/*
 * Turns a key into mounted content: the catalogue tells which bundles it needs, the cache fetches
 * them one after another, and then each is mounted. The scene loads pass that task and a progress
 * function to Scenes, which awaits the mounts before it reads any asset. In the browser, what
 * ships for after the title is mounted ahead of a scene's own bundles. All paths share `catalog`,
 * which is empty until Initialize or UpdateCatalog has filled it; queries made before that fail or
 * report no progress.
 */
#include "engine/assets/remote/RemoteContent.h"

#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

// A download may outlast the world, so each coroutine here keeps the service alive as `self`.
namespace engine {
namespace {

constexpr std::chrono::seconds CatalogTimeout{20};

}  // namespace

// The cache is built from `url` and `folder`, so both must be declared before it: members are
// initialised in the order of their declaration.
RemoteContent::RemoteContent()
    : url(Platform::Current().siteUrl + (Platform::IsMobile() ? "/aa/astc" : "/aa/dxt")),
      folder(Platform::Current().dataFolder / "bundles"),
      cache(folder, url),
      onQuit(Application::Current().Quitting.Subscribe([this] {
          // Cancelling ends the transfers known now; the flag keeps FetchBundles from starting the
          // next bundle.
          quitting = true;
          cache.CancelDownloads();
      })) {}

// A stored catalogue that parses is used without asking the site, so it may be older than the
// site's until UpdateCatalog is called.
base::Task<> RemoteContent::Initialize() {
    if (catalog) co_return {};
    const auto stored = Catalog::Parse(base::ReadFile(folder / Catalog::FileName).value_or(""));
    if (!stored) co_return co_await UpdateCatalog();
    catalog = *stored;
    co_return {};
}

base::Task<> RemoteContent::UpdateCatalog() {
    // Callers share an update that is still running; after it has ended, the next call fetches
    // again.
    if (!catalogUpdate.Valid() || catalogUpdate.Done()) catalogUpdate = FetchCatalog();
    return catalogUpdate;
}

base::Result<std::int64_t> RemoteContent::DownloadSize(std::string_view key) const {
    const auto bundles = BundlesOf(key);
    if (!bundles) return base::Fail(bundles);
    std::int64_t missing = 0;
    // With bundles of 40 and 60 bytes and the first one held, 60 are missing.
    for (const Bundle& bundle : *bundles) missing += cache.Holds(bundle) ? 0 : bundle.size;
    return missing;
}

base::Task<> RemoteContent::Download(std::string key) {
    co_return base::WithoutValue(co_await FetchBundles(key));
}

float RemoteContent::DownloadProgress(std::string_view key) const {
    return ReceivedShare({std::string(key)});
}

std::shared_ptr<SceneLoad> RemoteContent::LoadScene(std::string name) {
    std::vector<std::string> keys{name};
    if (ShipsAfterTitle()) keys.emplace_back(Catalog::AfterTitle);
    return Service<Scenes>().LoadAsync(name, {MountScene(name), ProgressOf(std::move(keys))});
}

std::shared_ptr<SceneLoad> RemoteContent::LoadShippedScene(std::string name) {
    if (!ShipsAfterTitle()) return Service<Scenes>().LoadAsync(std::move(name));
    return Service<Scenes>().LoadAsync(std::move(name),
                                       {MountAfterTitle(), ProgressOf({std::string(Catalog::AfterTitle)})});
}

bool RemoteContent::ShipsAfterTitle() {
    return Platform::Current().kind == PlatformKind::Web;
}

base::Result<std::vector<Bundle>> RemoteContent::BundlesOf(std::string_view key) const {
    if (!catalog) return base::Fail("There is no catalogue yet");
    auto bundles = catalog->BundlesOf(key);
    // A site may leave nothing of what ships for after the title, and only the browser game waits for any of it.
    if (key == Catalog::AfterTitle && (!bundles || !ShipsAfterTitle())) return std::vector<Bundle>{};
    return bundles;
}

// With 100 of 100 bytes and 150 of 300 received, the share is 250 / 400 = 0.625. Keys whose
// bundles cannot be told are skipped. A total of zero means finished if at least one key was
// known, and not begun otherwise.
float RemoteContent::ReceivedShare(const std::vector<std::string>& keys) const {
    std::int64_t received = 0, total = 0;
    bool known = false;
    for (const std::string& key : keys) {
        const auto bundles = BundlesOf(key);
        if (!bundles) continue;
        known = true;
        for (const Bundle& bundle : *bundles) {
            received += cache.BytesReceived(bundle);
            total += bundle.size;
        }
    }
    if (total == 0) return known ? 1.f : 0.f;
    return static_cast<float>(received) / static_cast<float>(total);
}

std::function<float()> RemoteContent::ProgressOf(std::vector<std::string> keys) const {
    // The function owns a share of the service, so it can be called for as long as a load keeps
    // it.
    return [self = shared_from_this(), keys = std::move(keys)] { return self->ReceivedShare(keys); };
}

base::Task<> RemoteContent::FetchCatalog() {
    const auto self = shared_from_this();
    const auto text = co_await net::Get(fmt::format("{}/{}", url, Catalog::FileName), CatalogTimeout);
    const auto fetched = text ? Catalog::Parse(*text) : base::Fail(text);
    if (!fetched) co_return base::Fail(fetched);

    // Nothing is replaced before the new catalogue has parsed, so a failed update leaves the old
    // one in use. Failing to save it costs no more than a warning, because the copy in memory
    // already counts.
    catalog = *fetched;
    cache.DeleteAllBut(catalog->bundles);
    const auto stored = base::WriteFileAtomically(folder / Catalog::FileName, *text);
    if (!stored) Log::Warning("The catalogue was not saved: {}", stored.error().message);
    co_return {};
}

base::Task<std::vector<Bundle>> RemoteContent::FetchBundles(std::string key) {
    const auto self = shared_from_this();
    if (const auto initialized = co_await Initialize(); !initialized) co_return base::Fail(initialized);
    const auto bundles = BundlesOf(key);
    if (!bundles) co_return bundles;
    for (const Bundle& bundle : *bundles) {
        if (quitting) co_return base::Fail("The game is ending");
        // The first failure ends the loop. Bundles fetched before it stay in the cache, so another
        // try passes over them quickly.
        if (const auto fetched = co_await cache.Fetch(bundle); !fetched) co_return base::Fail(fetched);
    }
    co_return bundles;
}

base::Task<ContentMounts> RemoteContent::MountBundles(std::string key) {
    const auto self = shared_from_this();
    const auto bundles = co_await FetchBundles(key);
    if (!bundles) co_return base::Fail(bundles);
    ContentMounts mounts;
    for (const Bundle& bundle : *bundles) {
        const auto mount = cache.Mount(bundle);
        // Returning here drops `mounts`, which unmounts the earlier bundles unless someone else
        // holds them.
        if (!mount) co_return base::Fail(mount);
        mounts.push_back(*mount);
    }
    co_return mounts;
}

base::Task<ContentMounts> RemoteContent::MountScene(std::string name) {
    const auto self = shared_from_this();
    ContentMounts mounts;
    if (ShipsAfterTitle()) {
        // Shipped content comes first, so that a scene bundle newly mounted afterwards lies in
        // front of it.
        const auto shipped = co_await MountAfterTitle();
        if (!shipped) co_return base::Fail(shipped);
        mounts = *shipped;
    }
    const auto own = co_await MountBundles(std::move(name));
    if (!own) co_return base::Fail(own);
    mounts.insert(mounts.end(), own->begin(), own->end());
    co_return mounts;
}

base::Task<ContentMounts> RemoteContent::MountAfterTitle() {
    const auto self = shared_from_this();
    // Holding the mounts here keeps them for the life of the service. Two callers may both find
    // this empty while the first still waits; they share the cache's fetches and mounts, so both
    // end up with the same ones.
    if (afterTitle.empty()) {
        const auto mounts = co_await MountBundles(std::string(Catalog::AfterTitle));
        if (!mounts) co_return base::Fail(mounts);
        afterTitle = *mounts;
    }
    co_return afterTitle;
}

}  // namespace engine
