#pragma once

#include "game/presentation/characters/Footing.h"

namespace game {

/// Keeps the feet of another player's costume model on the ground.
class FootGroundSnap final : public Component {
public:
    /// The ground is sought under `rayOrigin`.
    void Init(Entity& rayOrigin);

    void OnLateFrame() override;

private:
    Ref<Entity> rayFrom;
    Footing footing;
};

}  // namespace game
