/*
 * Feeds an animator its "Speed" each frame and its "Attack" and "Hit" triggers from the damage
 * event. OnEnable looks up the combatant that the events are compared with.
 */
#include "game/presentation/characters/MonsterAnimator.h"

namespace game {
namespace {

constexpr float StillSpeed = .03f;
constexpr float AttackRetrigger = .35f;

}  // namespace

TIRVAST_COMPONENT(MonsterAnimator);

void MonsterAnimator::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Shown("speed", pace.speed);
}

void MonsterAnimator::OnEnable() {
    self = Owner().GetInParents<Combatant>();
    pace.Reset(Owner().Position());
    damaged = Combatant::AnyDamaged.Subscribe(
        [this](Combatant& victim, Combatant* source, int, bool) { OnDamaged(victim, source); });
}

void MonsterAnimator::OnFrame() {
    pace.Measure(Owner().Position());
    // Tiny movements count as standing still, so .02 is sent as 0.
    if (pace.speed < StillSpeed) pace.speed = 0.f;
    animator->SetFloat("Speed", pace.speed);
}

void MonsterAnimator::OnDamaged(const Combatant& victim, const Combatant* source) {
    // Without this, damage that has no source would equal a missing self and set off an attack.
    if (!self) return;
    // A blow that lands on several victims at once reports each of them, but triggers one attack
    // within .35 seconds.
    if (source == self && Time::Now() >= nextAttackAllowed) {
        animator->SetTrigger("Attack");
        nextAttackAllowed = Time::Now() + AttackRetrigger;
    } else if (&victim == self) {
        animator->SetTrigger("Hit");
    }
}

}  // namespace game
