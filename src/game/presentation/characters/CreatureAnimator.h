#pragma once

#include "game/presentation/characters/Speedometer.h"

namespace game {

/// Moves a creature as a whole, without clips: it breathes, looks about, hops along, lunges and flinches.
class CreatureAnimator final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// Away from the pivot's own.
    struct Pose {
        Vec3 offset{0.f}, turn{0.f}, scale{1.f};
    };

    Pose Stride() const;
    void AddLunge(Pose& pose);
    void AddFlinch(Pose& pose);
    void Show(const Pose& pose);

    Ref<Entity> pivot;
    Vec3 basePos{0.f}, baseScale{1.f};
    Quat baseRot = engine::NoRotation;
    Speedometer pace;
    float hopPhase = 0.f;
    /// Each runs down from 1.
    float lunge = 0.f, flinch = 0.f;
    Subscription damaged;
};

}  // namespace game
