#pragma once

#include "game/Prelude.h"

namespace game {

/// Clears the scene for the story: no controls, HUD, monsters or petals, and a morning that does not pass.
class StoryTakeOver {
public:
    explicit StoryTakeOver(Entity& tamer);

    /// Disables a component until the release.
    void Suspend(Component* component);
    void Release();

private:
    std::vector<Ref<Component>> suspended;
    std::vector<Ref<Entity>> hidden;
};

}  // namespace game
