#pragma once

#include <memory>
#include <string>

namespace engine {
class SceneLoad;
}

namespace game {

/// A scene on its way in, from the app or from the site. A failed download is tried again, but only while its owner
/// keeps asking for `Progress` or `Done`.
class SceneLoadOp {
public:
    /// Where `Progress` stands while the scene is loaded but not yet active.
    static constexpr float ReadyProgress = .9f;

    explicit SceneLoadOp(std::string scene);

    float Progress();
    bool Done();
    /// Cleared in the frame in which the load began, it holds the scene back until it is set again.
    void AllowActivation(bool allowed);

    /// For good. The present scene stays.
    bool Failed() const { return !load; }

private:
    void Attempt();
    void Tick();

    std::string scene;
    std::shared_ptr<engine::SceneLoad> load;
    bool allow = true;
    int tries = 0;
    /// 0 while no retry is due.
    double retryAt = 0;
};

}  // namespace game
