/*
 * Each frame a living monster walks home, fights its target or wanders. A target comes from a hit
 * or from a search within the aggro radius. Being drawn past the leash drops the target and starts
 * the walk home, during which no new one is taken and at whose end the monster is healed in full.
 */
#include "game/field/wild/WildMonsterAI.h"

#include "game/field/movement/Steering.h"

namespace game {
namespace {

constexpr float WanderRadius = 5.f;
constexpr float LeashRadius = 14.f;
// Must be larger than the agent's stopping distance of .1, or the walk home might never count as
// finished.
constexpr float HomeDistance = .6f;
constexpr float TurnDegrees = 540.f;

}  // namespace

void WildMonsterAI::OnCreate() {
    self = Owner().Get<Combatant>();
    agent = Owner().Get<engine::NavAgent>();
    agent->stoppingDistance = .1f;
    agent->angularSpeed = TurnDegrees;
    agent->acceleration = 20.f;
    damaged = self->Damaged.Subscribe([this](Combatant* attacker, int) {
        // An attacker replaces the present target, even from outside the aggro radius.
        if (!returningHome && Targetable(attacker)) target = attacker;
    });
}

void WildMonsterAI::OnEnable() {
    target = nullptr;
    // Home is wherever the monster stands when it is enabled, so it has to be placed before that.
    home = Owner().Position();
    returningHome = false;
    nextWanderTime = Time::Now() + Random().Range(.5f, 2.5f);
}

void WildMonsterAI::OnFrame() {
    if (self->IsDead() || !agent->OnMesh()) return;
    if (returningHome) {
        returningHome = agent->RemainingDistance() > HomeDistance;
        if (!returningHome) self->HealFull();
        return;
    }
    // A target is kept for as long as it is targetable, even if another enemy comes nearer.
    if (!Targetable(target)) target = Combatant::FindNearestEnemy(self->Position(), self->faction, species.aggroRadius);
    target ? Fight() : Wander();
}

void WildMonsterAI::Fight() {
    const core::FighterStats& stats = species.stats;
    // Measured from home and not from the target, so a long chase ends however close the target
    // is.
    if (glm::distance(self->Position(), home) > LeashRadius) {
        target = nullptr;
        returningHome = true;
        return WalkTo(home, stats.chaseSpeed);
    }
    if (!Steering::CloseIn(*agent, target->Position(), stats.attackRange, stats.chaseSpeed * self->SpeedMultiplier(),
                           TurnDegrees))
        return;
    if (Time::Now() < nextAttackTime) return;
    nextAttackTime = Time::Now() + stats.attackInterval;
    target->TakeHit(self, stats.attackPower);
}

void WildMonsterAI::Wander() {
    if (Time::Now() < nextWanderTime) return;
    // Set before a point is sought, so a failed search also waits 2.5 to 5 seconds for its next
    // try.
    nextWanderTime = Time::Now() + Random().Range(2.5f, 5.f);
    if (const auto point = Steering::RandomWalkablePoint(home, WanderRadius)) WalkTo(*point, species.wanderSpeed);
}

void WildMonsterAI::WalkTo(const Vec3& point, float speed) {
    agent->speed = speed * self->SpeedMultiplier();
    agent->SetDestination(point);
}

}  // namespace game
