#pragma once

#include "engine/animation/Animator.h"
#include "game/field/combat/Combatant.h"
#include "game/presentation/characters/Speedometer.h"

namespace game {

/// Has a winged partner take off once it is under way, hover with a bob, and land when it stops.
class PartnerFlight final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Vec3 BodyPosition() const { return self ? self->Position() : Owner().Position(); }
    void TakeOffOrLand(float step);
    void SetFlying(bool value);
    void Rise(float step);
    void Sink(float step);
    void LiftPivot(float lift);

    Ref<Entity> pivot;
    Ref<engine::Animator> animator;
    Ref<Combatant> self;
    Speedometer pace;
    bool flying = false;
    float movingFor = 0.f, stillFor = 0.f, flyingFor = 0.f, landingFor = 0.f;
    float height = 0.f, heightVel = 0.f, landFrom = 0.f;
};

}  // namespace game
