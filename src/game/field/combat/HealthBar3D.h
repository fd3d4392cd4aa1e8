#pragma once

#include "game/field/combat/Combatant.h"

namespace game {

/// A bar over a wounded fighter, turned to the camera.
class HealthBar3D final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Combatant> combatant;
    Ref<Entity> fill, background;
    bool alwaysShow = false;
    float fullWidth = 1.f;
};

}  // namespace game
