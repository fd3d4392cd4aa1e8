#pragma once

#include <atomic>

#include "base/Event.h"
#include "base/Task.h"
#include "engine/assets/Asset.h"
#include "engine/assets/ContentMount.h"

namespace engine {

class SceneFile;

/// The files of a scene that does not ship with the game, and how much of them has come.
struct SceneDelivery {
    base::Task<ContentMounts> mounts;
    std::function<float()> progress;
};

/// A scene on its way in.
class SceneLoad {
public:
    /// Where `Progress` stands while the scene is loaded but not yet active.
    static constexpr float ReadyProgress = .9f;

    /// Cleared in the frame in which the load began, it holds the scene back until it is set again.
    bool allowActivation = true;

    float Progress() const;
    bool Ready() const { return assets.Done() && !assets.Faulted(); }
    bool Done() const { return active; }
    /// A load that fails leaves the present scene as it is.
    const base::Error* Failure() const { return assets.Faulted() ? &assets.Outcome().error() : nullptr; }

private:
    friend class Scenes;

    std::string name;
    SceneDelivery delivery;
    base::Task<std::vector<std::shared_ptr<Asset>>> assets;
    std::shared_ptr<std::atomic<float>> loadedShare = std::make_shared<std::atomic<float>>(0.f);
    bool active = false;
};

/// The world's service that replaces one scene with the next.
class Scenes {
public:
    Scenes();

    /// Reads the scene's assets in the background, and swaps scenes at the start of a later frame.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneDelivery delivery = {});
    base::Result<> LoadNow(const std::string& name);

    const std::string& ActiveName() const { return activeName; }
    /// Differs for every load, also of the same scene.
    int ActiveId() const { return activeId; }

    /// With the scene's name, once its components are created and before they start.
    base::Event<const std::string&> Loaded;

private:
    void ActivateReadyLoads();

    std::vector<std::shared_ptr<SceneLoad>> loads;
    ContentMounts activeMounts;
    std::string activeName;
    int activeId = 0;
    bool sceneReplaced = false;
    base::Subscription loading;
};

}  // namespace engine
