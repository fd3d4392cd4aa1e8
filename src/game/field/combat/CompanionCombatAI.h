#pragma once

#include "core/tables/Species.h"
#include "game/field/combat/Combatant.h"

namespace engine {
class NavAgent;
}

namespace game {

class CompanionFollower;
class MonsterForms;
class TamerCombat;

/// Has a partner chase its target and land basic attacks, and hands it back to its follower when there is none.
class CompanionCombatAI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    bool Engaged() const { return target; }

    Ref<TamerCombat> Tamer;
    core::FighterStats stats;
    /// While the player steers this partner it fights only the tamer's target.
    bool PlayerControlled = false;

private:
    Combatant* PickTarget() const;
    void FightByItself();
    void ChaseOrStrike(Combatant& enemy);

    Ref<Combatant> self, target;
    Ref<engine::NavAgent> agent;
    Ref<CompanionFollower> follower;
    Ref<MonsterForms> forms;
    double nextAttackTime = 0;
};

}  // namespace game
