/*
 * A narrow cone of flame swings across the ground before the boss. The wind-up turns the boss and
 * shows the whole swept area. Then the facing is frozen, and on each step of the sweep the same
 * beam direction serves both the sparks and the damage test.
 */
#include "game/boss/behaviour/attacks/AttackSteps.h"

namespace game {
namespace {

using namespace AttackSteps;

constexpr float Reach = 15.f, AimsUntil = .7f;
constexpr float BreathSeconds = 1.4f, SweepDegrees = 84.f, FlameDegrees = 26.f;
constexpr float Hug = 1.5f, Damage = .3f;
constexpr float MouthHeight = 3.f, MouthAhead = 3.2f;

/// Yellow at the mouth; red and near the ground at its end.
void ShowFlame(const Vec3& feet, const Vec3& beam) {
    for (int spark = 0; spark < 4; ++spark) {
        const float distance = Random().Range(2.5f, 14.5f), far = distance / Reach;
        const Vec3 jitter{Random().Range(-.4f, .4f), Random().Range(-.4f, .4f), Random().Range(-.4f, .4f)};
        // The flame sinks along its length: at distance 7.5 `far` is .5 and the height 3 - 1.15 -
        // .2 = 1.65, before jitter.
        const Vec3 at = feet + beam * distance + Axis::Up * (MouthHeight - 2.3f * far - .2f) + jitter;
        BossFx::Burst(1, at, Lerp(Color{1.f, .85f, .3f}, Color{1.f, .3f, .05f, .9f}, far), 3.f, .5f, .45f, -1.f, .2f);
    }
    if (Random().Value() >= .35f) return;
    const Vec3 scorched = feet + beam * Random().Range(4.f, Reach) + Axis::Up * .2f;
    BossFx::Burst(1, scorched, {.25f, .1f, .05f, .8f}, 2.f, .7f, .6f, 0.f, .5f);
}

}  // namespace

Routine BreathRoutine(SpermCellBoss& boss) {
    const float wind = BeginWindup(boss, 1.5f);
    BossFx::Play(BossSound::Windup, .9f, .6f);
    BossFx::Play(BossSound::Roar, .8f, .9f);
    const BossMotor& motor = boss.motor;
    // The beam's middle swings 42 degrees to either side and the flame adds 13, so the warning
    // must open 110 in all.
    const Telegraph warning =
        boss.props.Add(Telegraph::Cone(motor.Position(), motor.Forward(), Reach, SweepDegrees + FlameDegrees, Hug));
    co_await Over(wind, [&](float k) {
        // Turning ends at 70% of the wind-up, so that the rest shows a settled direction to run
        // from.
        if (k < AimsUntil) Aim(boss, 200.f);
        Follow(boss, warning, motor.Forward());
        warning.SetFill(k);
        const Vec3 mouth = motor.Position() + motor.Forward() * MouthAhead + Axis::Up * MouthHeight;
        if (Random().Value() < .4f) BossFx::Rise(mouth, {1.f, .55f, .1f, .9f}, 1.2f, .5f, .3f);
    });

    Strike(boss, warning, {});
    BossFx::Play(BossSound::Whoosh, 1.f, .7f);
    BossFx::Shake(.2f, BreathSeconds);
    const float facing = engine::YawOf(motor.Forward());
    // Kept outside the steps, so that a beam resting on someone for many frames hurts them once.
    BossDamage::HitSet hit;
    co_await Over(BreathSeconds, [&](float k) {
        // As k goes from 0 to 1 the offset goes from -42 to 42 degrees, and at .5 the beam points
        // straight ahead.
        const Vec3 beam = engine::DirectionOfYaw(facing + SweepDegrees * (k - .5f));
        ShowFlame(motor.Position(), beam);
        BossDamage::ForEachVictim(boss.Self(), BossDamage::Cone(motor.Position(), beam, Reach, FlameDegrees, Hug),
                                  Damage, &hit);
    });
    co_await Recover(boss, 1.1f, Recovery::Winded);
}

}  // namespace game
