/*
 * Supplies the shared stages of an attack, which move the boss from Windup through Strike to
 * Recover and back to pursuit. Phase 2 shortens both the wind-up and the pause before the next
 * decision.
 */
#include "game/boss/behaviour/attacks/AttackSteps.h"

namespace game::AttackSteps {
namespace {

constexpr float Phase2Windup = .82f;
constexpr float Think = .665f, ThinkInPhase2 = .385f;
constexpr BossPose SteadyPose{.speed = 7.f};
constexpr BossPose WindedPose{
    .speed = 7.f, .hipsDrop = .25f, .spine = {30, 0, 0}, .head = {20, 0, 0}, .upperArms = {8, 0, 10}};

}  // namespace

float BeginWindup(SpermCellBoss& boss, float normalSeconds) {
    boss.Enter(BossState::Windup);
    boss.motor.StopMoving();
    // A wind-up of 2 seconds takes 1.64 in phase 2.
    return boss.Phase2 ? normalSeconds * Phase2Windup : normalSeconds;
}

void Aim(const SpermCellBoss& boss, float degreesPerSecond) {
    if (const Combatant* target = boss.Target())
        boss.motor.Face(boss.motor.Towards(target->Position()), degreesPerSecond);
}

void Follow(const SpermCellBoss& boss, const Telegraph& warning, const Vec3& direction) {
    warning.SetPosition(boss.motor.Position());
    warning.SetRotation(engine::LookRotation(direction));
}

void Strike(SpermCellBoss& boss, const Telegraph& warning, const BossPose& pose) {
    boss.Enter(BossState::Strike);
    warning.Flash();
    boss.body.pose = pose;
}

Routine Recover(SpermCellBoss& boss, float seconds, Recovery recovery) {
    // Comes before the rest, so that no warning stays on the ground while the boss recovers.
    boss.props.ClearLive();
    boss.Enter(BossState::Recover);
    boss.body.pose = recovery == Recovery::Winded ? WindedPose : SteadyPose;
    co_await Seconds(seconds);
    // Without this the boss would stay in Recover, as Pursue runs only in Approach.
    boss.Approach(boss.Phase2 ? ThinkInPhase2 : Think);
}

}  // namespace game::AttackSteps
