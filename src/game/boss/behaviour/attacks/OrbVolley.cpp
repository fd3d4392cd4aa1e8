/*
 * Sends out a ring of twelve orbs at once. The routine itself hurts no one: it hands the orbs to
 * boss.orbs, whose own update moves them and deals their damage, also after this move has ended.
 * The disc thus warns of the launch and not of a blast.
 */
#include "game/boss/behaviour/attacks/AttackSteps.h"

namespace game {
namespace {

using namespace AttackSteps;

constexpr int OrbCount = 12;
constexpr float WarningRadius = 3.f;

}  // namespace

Routine OrbRoutine(SpermCellBoss& boss) {
    const float wind = BeginWindup(boss, 1.f);
    BossFx::Play(BossSound::Windup, .6f, 1.3f);
    const Telegraph warning = boss.props.Add(Telegraph::Disc(boss.motor.Position(), WarningRadius));
    co_await Over(wind, [&](float k) {
        Aim(boss, 200.f);
        warning.SetPosition(boss.motor.Position());
        warning.SetFill(k);
        boss.body.pose = {.speed = 9.f, .head = {-20 * k, 0, 0}, .upperArms = {-60 * k, 0, 55 * k}};
        boss.body.SetHairGlow(BossBody::FierceGlow + 1.9f * k);
    });

    boss.Enter(BossState::Strike);
    boss.props.ClearLive();
    boss.body.pose = {.speed = 30.f, .spine = {12, 0, 0}, .upperArms = {-95, 0, 20}};
    const Vec3 at = boss.motor.Position();
    BossFx::Play(BossSound::Orb);
    BossFx::Burst(16, at + Axis::Up * 1.5f, {.6f, .9f, 1.f, .9f}, 7.f, .6f, .2f, 0.f, .1f);
    BossFx::Shake(.15f, .2f);
    // The seed turns the ring, not the boss's facing, which differs from device to device.
    const int turn = static_cast<std::uint16_t>(boss.replica.moveSeed) % 360;
    // The orbs leave 30 degrees apart: a turn of 15 gives 15, 45 and so on up to 345. The unsigned
    // cast above keeps the turn within 0 to 359.
    for (int orb = 0; orb < OrbCount; ++orb)
        boss.orbs.SpawnOrb(at, engine::DirectionOfYaw(static_cast<float>(turn + orb * 360 / OrbCount)));
    boss.body.SetHairGlow(BossBody::FierceGlow);
    co_await Seconds(.5f);
    co_await Recover(boss, .6f, Recovery::Steady);
}

}  // namespace game
