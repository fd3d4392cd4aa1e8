/*
 * Tells scenes that shipped from scenes that must be downloaded, and fetches the latter ahead of
 * need. The public calls filter out what needs no download and hand a key to one persistent
 * Prefetcher, which runs a coroutine for it and remembers what was asked.
 */
#include "game/world/SceneLoader.h"

#include <set>

#include "base/Lists.h"
#include "core/TirvastInfo.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/remote/RemoteContent.h"

namespace game {
namespace {

using core::TirvastInfo;

constexpr int PrefetchAttempts = 3;
constexpr float PrefetchRetrySeconds = 5;

bool IsMounted(std::string_view scene) {
    return engine::ContentFiles::Exists(fmt::format("scenes/{}.json", scene));
}

/// Found before any bundle is mounted, since a mounted scene looks like one that shipped.
struct RemoteScenes {
    RemoteScenes() {
        for (const std::string_view scene : TirvastInfo::WorldScenes) {
            if (!IsMounted(scene)) names.push_back(scene);
        }
    }
    std::vector<std::string_view> names;
};

class Prefetcher final : public Component {
public:
    static Prefetcher& Instance() {
        Prefetcher* present = World::Current().Find<Prefetcher>();
        return present ? *present : CreatePersistent<Prefetcher>("~SceneLoader");
    }

    /// A scene's name, or a key of the catalogue.
    void Prefetch(std::string key) {
        // A key already in the set is not inserted again, so asking twice starts one download.
        if (asked.insert(key).second) Run(Download(key));
    }

private:
    // The key is taken by value because the coroutine outlives the call to Prefetch, whose own
    // string is gone by the time a wait ends.
    Routine Download(std::string key) {
        for (int attempt = 0; attempt < PrefetchAttempts; ++attempt) {
            if (co_await Service<engine::RemoteContent>().Download(key)) co_return;
            co_await RealSeconds(PrefetchRetrySeconds);
        }
        // Reached after three failures, each followed by a wait of 5 seconds. Forgetting the key
        // lets a later request try afresh, whereas a success keeps it.
        asked.erase(key);
    }

    /// What is here or on its way.
    std::set<std::string> asked;
};

}  // namespace

bool SceneLoader::Known(std::string_view scene) {
    return IsRemote(scene) || IsMounted(scene);
}

bool SceneLoader::IsRemote(std::string_view scene) {
    return base::Contains(Service<RemoteScenes>().names, scene);
}

void SceneLoader::Prefetch(std::string_view scene) {
    if (IsRemote(scene)) Prefetcher::Instance().Prefetch(std::string(scene));
}

void SceneLoader::PrefetchAfterTitle() {
    if (engine::RemoteContent::ShipsAfterTitle())
        Prefetcher::Instance().Prefetch(std::string(engine::Catalog::AfterTitle));
}

void SceneLoader::PrefetchNeighbours(std::string_view currentScene) {
    for (const std::string_view scene : {TirvastInfo::CapitalScene, TirvastInfo::ForestScene}) {
        if (scene != currentScene) Prefetch(scene);
    }
}

}  // namespace game
