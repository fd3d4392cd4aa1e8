#pragma once

#include "engine/assets/Scenes.h"
#include "game/Prelude.h"

namespace game {

/// What the game does whenever a scene is loaded, for the rest of the run.
class SceneHooks {
public:
    using Hook = std::function<void(const std::string& scene)>;

    static void OnLaterLoads(Hook hook) {
        engine::Scenes& scenes = Service<engine::Scenes>();
        Service<SceneHooks>().subscriptions += scenes.Loaded.Subscribe(std::move(hook));
    }
    static void NowAndOnLaterLoads(Hook hook) {
        hook(Service<engine::Scenes>().ActiveName());
        OnLaterLoads(std::move(hook));
    }

private:
    Subscriptions subscriptions;
};

}  // namespace game
