#pragma once

#include "game/Prelude.h"

namespace game {

/// Lifts the tamer's right arm to the sky, over whatever its animation does.
class TamerRaiseHand final : public Component {
public:
    /// From 0, which leaves the arm alone, to 1.
    float weight = 0.f;

    void OnLateFrame() override;
    void OnDisable() override { weight = 0.f; }

    /// Until the arm is first raised, a point over the tamer's head.
    Vec3 HandPosition() const;

private:
    bool Bind();
    void Aim(Entity& bone, const Entity& child, const Vec3& direction) const;

    Ref<Entity> arm, fore, hand;
};

}  // namespace game
