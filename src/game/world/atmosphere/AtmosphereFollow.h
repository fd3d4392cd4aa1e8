#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps a part of the sky, or a volume of particles, over the camera or over a target.
class AtmosphereFollow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { height = Owner().Position().y; }
    void OnLateFrame() override;

private:
    Ref<Entity> target;
    bool followCamera = false;
    /// Its authored height counts from the target; with the camera, from the world's zero.
    bool keepHeight = true;

    float height = 0.f;
};

}  // namespace game
