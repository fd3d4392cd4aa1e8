#pragma once

#include <optional>

#include "game/boss/behaviour/BossState.h"

namespace game {

/// Picks a boss's next attack: the doom and the cataclysm by their timers, the others by distance and chance.
class AttackChoice {
public:
    /// None when it would rather come closer first.
    std::optional<BossAttack> ChooseAttack(float distance, BossVariant kind, bool phase2);
    /// Counts a move that another copy chose, so that a copy which takes over the decisions keeps to the rules.
    void Replayed(BossAttack attack);

private:
    /// An attack that comes whenever its time has, and the target is within its reach.
    struct Timed {
        BossAttack attack;
        float reach;
        double firstAfter, every, everyInPhase2;
        std::optional<double> readyAt = {};
    };

    BossAttack DrawClose(BossVariant kind, bool phase2) const;

    Timed timed[2] = {{BossAttack::Doom, 9.f, 18, 32, 24}, {BossAttack::Cataclysm, 12.f, 9, 26, 20}};
    std::optional<BossAttack> lastAttack;
    int repeats = 0;
};

}  // namespace game
