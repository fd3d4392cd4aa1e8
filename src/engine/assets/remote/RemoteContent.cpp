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

RemoteContent::RemoteContent()
    : url(Platform::Current().siteUrl + (Platform::IsMobile() ? "/aa/astc" : "/aa/dxt")),
      folder(Platform::Current().dataFolder / "bundles"),
      cache(folder, url),
      onQuit(Application::Current().Quitting.Subscribe([this] {
          quitting = true;
          cache.CancelDownloads();
      })) {}

base::Task<> RemoteContent::Initialize() {
    if (catalog) co_return {};
    const auto stored = Catalog::Parse(base::ReadFile(folder / Catalog::FileName).value_or(""));
    if (!stored) co_return co_await UpdateCatalog();
    catalog = *stored;
    co_return {};
}

base::Task<> RemoteContent::UpdateCatalog() {
    if (!catalogUpdate.Valid() || catalogUpdate.Done()) catalogUpdate = FetchCatalog();
    return catalogUpdate;
}

base::Result<std::int64_t> RemoteContent::DownloadSize(std::string_view key) const {
    const auto bundles = BundlesOf(key);
    if (!bundles) return base::Fail(bundles);
    std::int64_t missing = 0;
    for (const Bundle& bundle : *bundles) missing += cache.Holds(bundle) ? 0 : bundle.size;
    return missing;
}

base::Task<> RemoteContent::Download(std::string key) {
    co_return base::WithoutValue(co_await FetchBundles(key));
}

float RemoteContent::DownloadProgress(std::string_view key) const {
    const auto bundles = BundlesOf(key);
    if (!bundles) return 0.f;
    std::int64_t received = 0, total = 0;
    for (const Bundle& bundle : *bundles) {
        received += cache.BytesReceived(bundle);
        total += bundle.size;
    }
    return static_cast<float>(received) / static_cast<float>(total);
}

std::shared_ptr<SceneLoad> RemoteContent::LoadScene(std::string name) {
    const auto progress = [self = shared_from_this(), name] { return self->DownloadProgress(name); };
    return Service<Scenes>().LoadAsync(name, {MountBundles(name), progress});
}

base::Result<std::vector<Bundle>> RemoteContent::BundlesOf(std::string_view key) const {
    return catalog ? catalog->BundlesOf(key) : base::Fail("There is no catalogue yet");
}

base::Task<> RemoteContent::FetchCatalog() {
    const auto self = shared_from_this();
    const auto text = co_await net::Get(fmt::format("{}/{}", url, Catalog::FileName), CatalogTimeout);
    const auto fetched = text ? Catalog::Parse(*text) : base::Fail(text);
    if (!fetched) co_return base::Fail(fetched);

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
        if (!mount) co_return base::Fail(mount);
        mounts.push_back(*mount);
    }
    co_return mounts;
}

}  // namespace engine
