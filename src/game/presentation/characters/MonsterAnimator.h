#pragma once

#include "engine/animation/Animator.h"
#include "game/field/combat/Combatant.h"
#include "game/presentation/characters/Speedometer.h"

namespace game {

/// Tells a creature's animator how fast it moves, and when it strikes or is struck.
class MonsterAnimator final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { damaged = {}; }

private:
    void OnDamaged(const Combatant& victim, const Combatant* source);

    Ref<engine::Animator> animator;
    Ref<Combatant> self;
    Speedometer pace;
    double nextAttackAllowed = 0.0;
    Subscription damaged;
};

}  // namespace game
