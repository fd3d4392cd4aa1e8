/*
 * Turns key presses and calls into two actions that spend stamina, a roll and a swing, each run as
 * a coroutine once its checks have passed. The frame update smooths the walking direction, refills
 * stamina after a pause and looks for the dodge keys. A roll sets flags that bar further actions
 * and ward off harm, while a swing is held back by its cooldown. Both take the child "Visual" out
 * of its rest pose, the roll by rotation and the swing by position.
 */
#include "game/boss/fight/PartnerBossControl.h"

#include "engine/input/Input.h"
#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/field/movement/Steering.h"
#include "game/field/party/MonsterForms.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

constexpr float RegenPerSecond = 32.f;
constexpr double RegenDelay = .7, EmptyFlashSeconds = .4;

/// A shorter step in one frame is standing still.
constexpr float LeastStep = .02f;
constexpr float RollSeconds = .45f, RollSafeSeconds = .36f, RollMetres = 7.f;

constexpr double AttackCooldown = .55, TooFarPause = .3;
constexpr float AttackPower = 1.3f;
/// Gaps to the boss's edge: within which a swing starts, and lands, and beyond which it begins with a lunge.
constexpr float SwingReach = 3.4f, HitReach = 2.7f, LungeFrom = 1.5f;
constexpr float LungeTo = 1.3f, LongestLunge = 2.2f;
constexpr float SwingLean = .55f, WindUpSeconds = .09f, FollowThroughSeconds = .1f;

}  // namespace

PartnerBossControl::PartnerBossControl(SpermCellBoss& boss) : Boss(boss) {}

void PartnerBossControl::OnCreate() {
    self = Owner().Get<Combatant>();
    visual = Owner().Child("Visual");
    visualRest = visual->LocalPosition();
    lastPos = Owner().Position();
}

void PartnerBossControl::OnFrame() {
    // The exchange stores the new position and hands back the old one, so this is the movement of
    // one frame.
    const Vec3 step = Flat(Owner().Position() - std::exchange(lastPos, Owner().Position()));
    moveDir = Lerp(moveDir, glm::length(step) > LeastStep ? Normalized(step) : Vec3(0.f), .5f);

    if (!Rolling && Time::Now() - lastSpend > RegenDelay)
        Stamina = std::min(MaxStamina, Stamina + Time::Delta() * RegenPerSecond);
    if (engine::Input::Pressed(engine::Key::LeftShift) || engine::Input::Pressed(engine::Key::LeftCtrl)) TryDodge();
}

void PartnerBossControl::OnDisable() {
    // Stopping the routines cuts them off before their own last lines, so the flags and the pose
    // are put back here. Otherwise a roll cut short would leave the partner invulnerable.
    StopAllRoutines();
    if (!self || !visual) return;
    EndRoll();
    visual->SetLocalPosition(visualRest);
}

void PartnerBossControl::TryDodge() {
    if (!CanAct() || !Affords(DodgeCost)) return;
    Spend(DodgeCost);
    // Once the partner stands still, moveDir halves each frame: from length 1 its square falls to
    // .25, then .0625, and from then on the roll goes backwards.
    Run(Roll(SquaredLength(moveDir) > .1f ? Normalized(moveDir) : -Owner().Forward()));
}

void PartnerBossControl::TryAttack() {
    // Affords comes last because it starts the empty flash, which a swing barred for another
    // reason must not show.
    if (!CanAct() || Boss->Self().IsDead() || Time::Now() < attackReadyAt || !Affords(AttackCost)) return;
    const float gap = Gap();
    if (gap > SwingReach) {
        // Costs no stamina, but the pause keeps repeated calls from posting the message each time.
        attackReadyAt = Time::Now() + TooFarPause;
        return GameMessages::Post("บอสอยู่ไกลเกินไป เข้าไปใกล้อีกหน่อย", "The boss is too far away. Move a bit closer");
    }
    Spend(AttackCost);
    attackReadyAt = Time::Now() + AttackCooldown;

    const Vec3 towards = Normalized(Flat(Boss->Owner().Position() - Owner().Position()));
    Steering::Face(Owner(), towards);
    // A gap of 3.4 gives a lunge of 2.1. If nothing blocks it, 1.3 remains, well within HitReach.
    if (gap > LungeFrom) Owner().Get<engine::NavAgent>()->Move(towards * std::min(gap - LungeTo, LongestLunge));
    Run(Swing());
}

bool PartnerBossControl::CanAct() const {
    return ActiveAndEnabled() && !Rolling && self->IsTargetable();
}

bool PartnerBossControl::Affords(float cost) {
    if (Stamina < cost) EmptyFlashUntil = Time::Now() + EmptyFlashSeconds;
    return Stamina >= cost;
}

void PartnerBossControl::Spend(float cost) {
    Stamina -= cost;
    lastSpend = Time::Now();
}

float PartnerBossControl::Gap() const {
    return FlatDistance(Boss->Owner().Position(), Owner().Position()) - Boss->Radius();
}

Routine PartnerBossControl::Roll(Vec3 direction) {
    Rolling = true;
    Steering::Face(Owner(), direction);
    for (float t = 0.f; t < RollSeconds && !self->IsExhausted; t += Time::Delta()) {
        // The last .09 s of the roll can be hit.
        self->Invulnerable = t <= RollSafeSeconds;
        Owner().Get<engine::NavAgent>()->Move(direction * (Time::Delta() * RollMetres / RollSeconds));
        visual->SetLocalRotation(Euler(360.f * t / RollSeconds, 0.f, 0.f));
        co_await NextFrame();
    }
    EndRoll();
}

void PartnerBossControl::EndRoll() {
    Rolling = self->Invulnerable = false;
    // A partner that has collapsed stays lying.
    if (!self->IsExhausted) visual->SetLocalRotation(engine::NoRotation);
}

Routine PartnerBossControl::Swing() {
    visual->SetLocalPosition(visualRest + Axis::Forward * SwingLean);
    co_await Seconds(WindUpSeconds);
    // Measured anew, since the boss may have died or moved during the wind-up.
    if (!Boss->Self().IsDead() && Gap() <= HitReach) {
        Boss->Self().TakeHit(self, AttackPower);
        Owner().Get<MonsterForms>()->NotifyHitDealt();
    }
    co_await Seconds(FollowThroughSeconds);
    visual->SetLocalPosition(visualRest);
}

}  // namespace game
