#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"
#include "game/boss/behaviour/BossState.h"

namespace game {

/// Raises and tilts the dragon's animated model to suit what it is doing, and fires its animations.
class DragonFlight {
public:
    static constexpr float DragonHover = 2.4f;

    explicit DragonFlight(Entity& root);

    void React(BossState entered, BossAttack attack);
    void Flinch();
    void Step();
    /// Back to the first animation, also from the last frame of its death.
    void Rest();

private:
    struct Attitude {
        float hover = DragonHover, pitch = 0.f;
    };

    static Attitude AttitudeIn(BossState state, BossAttack attack);
    void DragonTrigger(std::string_view trigger) const;

    Ref<Entity> model;
    Ref<engine::Animator> animator;
    BossState state = BossState::Dormant;
    Attitude now, goal;
    double lastDragonHit = 0;
};

}  // namespace game
