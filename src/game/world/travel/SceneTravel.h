#pragma once

#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class TravelLoadingScreen;

/// Takes the player to an arrival point of another scene, behind the loading screen or else a fade to black.
class SceneTravel final : public Component {
public:
    /// False during a travel, after a kick and, with a notice, for an unknown scene. `title` is shown as it is.
    static bool Go(std::string scene, std::string arrivalId, std::string title);
    /// From `Go` until the cover begins to lift.
    static bool Busy() { return instance && instance->busy; }
    /// Where the scene that is being entered is to put the tamer; empty unless it is entered by travel.
    static std::string PendingArrival() { return instance ? instance->pendingArrival : ""; }
    /// The tamer stands in the new scene.
    static void Arrived();

    void OnCreate() override;

private:
    Routine Travel(std::string scene, std::string title);
    Routine Load(std::string scene, std::string title);
    Routine Fade(float to, float seconds);
    void End(float revealSeconds);

    static inline Ref<SceneTravel> instance;

    bool busy = false;
    std::string pendingArrival;
    Ref<engine::CanvasGroup> black;
    Ref<TravelLoadingScreen> screen;
    RunningRoutine travelling;
};

}  // namespace game
