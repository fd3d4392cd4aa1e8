/*
 * Picks a target for a partner each frame, then chases and strikes it. The partner's agent is
 * shared with its follower, so outside player control the follower is switched off while there is
 * a target and on again when there is none. PickTarget weighs the tamer's order, the leash and the
 * auto mode; in full auto, skills and evolving are added to the basic attacks.
 */
#include "game/field/combat/CompanionCombatAI.h"

#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/MonsterSkills.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/movement/CompanionFollower.h"
#include "game/field/movement/Steering.h"
#include "game/field/party/MonsterForms.h"

namespace game {
namespace {

// Measured from the tamer, not from the partner, so it is the tamer's surroundings that are
// defended.
constexpr float DefendRadius = 5.f;
constexpr float MaxDistanceFromTamer = 14.f;
constexpr float FullAutoEvolveAt = 60.f;
constexpr float TurnDegrees = 720.f;

}  // namespace

TIRVAST_COMPONENT(CompanionCombatAI);

void CompanionCombatAI::Describe(Fields& fields) {
    fields.Required("tamer", Tamer);
    fields.Needs<Combatant, engine::NavAgent, CompanionFollower, MonsterForms, MonsterSkills>(Owner());
    fields.Shown("target", target);
}

void CompanionCombatAI::OnCreate() {
    self = Owner().Get<Combatant>();
    agent = Owner().Get<engine::NavAgent>();
    follower = Owner().Get<CompanionFollower>();
    forms = Owner().Get<MonsterForms>();
}

void CompanionCombatAI::OnFrame() {
    if (self->IsDead() || !agent->OnMesh()) return;
    // Neither the follower nor an old path may move a collapsed partner.
    if (self->IsExhausted) {
        follower->SetEnabled(false);
        return agent->ResetPath();
    }

    Combatant* enemy = target = PickTarget();
    if (!PlayerControlled) follower->SetEnabled(!enemy);
    if (!enemy) return;
    if (BattleSettings::Mode == AutoMode::FullAuto) FightByItself();
    ChaseOrStrike(*enemy);
}

void CompanionCombatAI::OnDisable() {
    target = nullptr;
    if (follower) follower->SetEnabled(!PlayerControlled);
}

// The tamer's target comes first, then the current one, then the enemy nearest to the tamer. Under
// player control only the first counts, and the leash does not apply.
Combatant* CompanionCombatAI::PickTarget() const {
    Combatant* ordered = Targetable(Tamer->Target()) ? Tamer->Target() : nullptr;
    if (PlayerControlled) return ordered;

    const Vec3 tamer = Tamer->Owner().Position();
    const auto withinLeash = [&](const Combatant& fighter) {
        return glm::distance(fighter.Position(), tamer) <= MaxDistanceFromTamer;
    };
    // Checked before the order: a partner 15 metres away drops even an ordered target, and its
    // follower takes over.
    if (!withinLeash(*self)) return nullptr;
    if (ordered) return ordered;
    // Holding on to the current target keeps the partner from switching whenever another enemy
    // comes closer.
    if (Targetable(target) && withinLeash(*target)) return target;
    return BattleSettings::Mode == AutoMode::Manual ? nullptr
                                                    : Combatant::FindNearestEnemy(tamer, self->faction, DefendRadius);
}

void CompanionCombatAI::FightByItself() {
    if (forms->Stage() == FormStage::Sprout && forms->Energy().Value() >= FullAutoEvolveAt) forms->TryEvolve();
    Owner().Get<MonsterSkills>()->UseAnyReady();
}

void CompanionCombatAI::ChaseOrStrike(Combatant& enemy) {
    if (!Steering::CloseIn(*agent, enemy.Position(), stats.attackRange, stats.chaseSpeed * self->SpeedMultiplier(),
                           TurnDegrees))
        return;
    if (Time::Now() < nextAttackTime) return;
    // An interval of 1.5 seconds at a rate of 2 leaves .75 seconds between blows. The floor of .1
    // limits the wait to ten times the interval.
    nextAttackTime = Time::Now() + stats.attackInterval / std::max(.1f, self->AttackRateMultiplier);
    enemy.TakeHit(self, stats.attackPower);
    forms->NotifyHitDealt();
}

}  // namespace game
