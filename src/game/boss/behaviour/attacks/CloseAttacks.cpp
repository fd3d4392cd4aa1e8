/*
 * Four moves with which the boss strikes from its own body: a slam, a sweep, a charge and a slam
 * that sends out a wave. All wind up under a warning, strike, hurt and then recover. The same
 * constants shape the warning and the hit, so a change to one of them moves both. Where a move
 * aims, it stops before the wind-up ends, and the blow falls where the warning last lay.
 */
#include "game/boss/behaviour/attacks/AttackSteps.h"

namespace game {
namespace {

using namespace AttackSteps;
using namespace BossDamage;

constexpr Color Dust{.75f, .65f, .5f, .8f};
/// The charge hurts within a circle a little ahead of the running body.
constexpr float ChargeSeconds = .8f, ChargeAhead = .8f, ChargeRadius = 2.f;

// Keeps the blow within arm's reach: a target 1 unit away gives a centre at 2.5, one 8 units away
// a centre at 4.6. Without a target it falls 3.2 ahead.
Vec3 SlamCenter(const SpermCellBoss& boss) {
    constexpr float Nearest = 2.5f, Furthest = 4.6f, Blind = 3.2f;
    const Combatant* target = boss.Target();
    if (!target) return boss.motor.Position() + boss.motor.Forward() * Blind;
    const Vec3 offset = boss.motor.Towards(target->Position());
    return boss.motor.Position() + Normalized(offset) * std::clamp(glm::length(offset), Nearest, Furthest);
}

// The legs swing against each other, and the knee bends on the side whose thigh is at its negative
// angle. At a swing of 1 the thighs stand at 45 and -45 and the knees at 0 and 70.
BossPose Sprint(float phase) {
    const float swing = std::sin(phase);
    return {.speed = 20.f,
            .hipsDrop = .2f,
            .spine = {32, 0, 0},
            .head = {14, 0, 0},
            .upperArms = {62, 0, 14},
            .upperLegs = {45 * swing, -45 * swing},
            .lowerLegs = {70 * std::max(0.f, -swing), 70 * std::max(0.f, swing)}};
}

Routine ChargeRun(SpermCellBoss& boss, Vec3 direction, float speed) {
    constexpr float Damage = .34f, StrideRate = 22.f;
    constexpr Color KickedDust{.7f, .6f, .45f};
    BossFx::Play(BossSound::Charge);
    boss.props.chargeTrail = BossVfx::Trail(boss.Owner(), boss.traits.theme, KickedDust);
    HitSet hit;
    // Shares one hit set over the whole run, so being overrun for several frames costs health
    // once.
    const auto trample = [&] {
        ForEachVictim(boss.Self(), Circle(boss.motor.Position() + direction * ChargeAhead, ChargeRadius), Damage, &hit);
    };
    // Hurts those already in front before the first step is taken.
    trample();
    for (float left = ChargeSeconds; left > 0.f;) {
        // A long last frame must not carry it past its warning.
        const float step = std::min(Time::Delta(), left);
        // The steps add up to ChargeSeconds at most, so at speed 13.5 the run covers no more than
        // 10.8 units, however the frames fall.
        left -= step;
        const bool free = boss.motor.Push(direction * (speed * step));
        BossFx::Burst(1, boss.motor.Position() + Axis::Up * .15f, KickedDust.WithAlpha(.8f), 2.5f, .5f, .45f, 1.f, .3f);
        boss.body.pose = Sprint(boss.body.Stride(StrideRate * Time::Delta()));
        trample();
        // Comes after the trampling, so that the place where the boss is stopped still hurts.
        if (!free) break;
        co_await NextFrame();
    }
}

// Widens a ring from `radius` to Reach: from 3.8 it takes about .9 seconds. Those who are rolling
// are not entered in the hit set, so the ring can still hurt them if they come out of the roll
// within its band.
Routine Wave(SpermCellBoss& boss, Vec3 center, float radius) {
    constexpr float Speed = 9.5f, Reach = 12.5f, HalfWidth = .75f, Damage = .24f;
    const auto ring = boss.props.AddRing("Shockwave", .88f, center + Axis::Up * .1f);
    HitSet hit;
    while (radius < Reach) {
        radius += Speed * Time::Delta();
        // Fades as it widens: the opacity is about .9 at radius 3.8 and .2 at the end.
        ring.Set(radius, {1.f, .55f, .35f, Clamp01(1.2f - radius / Reach)});
        ForEachVictim(boss.Self(), Ring(center, radius, HalfWidth), Damage, &hit);
        co_await NextFrame();
    }
}

}  // namespace

Routine SlamRoutine(SpermCellBoss& boss) {
    constexpr float Radius = 4.4f, Damage = .38f, AimsUntil = .6f;
    const float wind = BeginWindup(boss, 1.25f);
    BossFx::Play(BossSound::Windup, .7f);
    Vec3 center = SlamCenter(boss);
    const Telegraph warning = boss.props.Add(Telegraph::Disc(center, Radius));
    co_await Over(wind, [&](float k) {
        // If the target is lost or the aiming time is over, the last centre stands, and the strike
        // below uses that same value.
        if (k < AimsUntil && boss.Target()) {
            center = SlamCenter(boss);
            warning.SetPosition(center);
            Aim(boss, 260.f);
        }
        warning.SetFill(k);
        boss.body.pose = {
            .speed = 9.f, .hipsDrop = .12f * k, .spine = {-14 * k, 0, 0}, .upperArms = {-165 * SmoothStep(k), 0, 14}};
    });

    Strike(boss, warning,
           {.speed = 34.f, .hipsDrop = .3f, .spine = {30, 0, 0}, .head = {12, 0, 0}, .upperArms = {-22, 0, 0}});
    ForEachVictim(boss.Self(), Circle(center, Radius), Damage);
    boss.props.Pulse(center, 5.2f, {1.f, .8f, .5f, .7f});
    BossFx::Impact(center, Radius, Dust, .35f);
    co_await Seconds(.55f);
    co_await Recover(boss, .45f, Recovery::Steady);
}

Routine SweepRoutine(SpermCellBoss& boss) {
    constexpr float Radius = 6.6f, Degrees = 150.f, Hug = .5f, Damage = .27f, AimsUntil = .55f;
    const float wind = BeginWindup(boss, 1.f);
    BossFx::Play(BossSound::Windup, .7f, 1.1f);
    const Telegraph warning =
        boss.props.Add(Telegraph::Cone(boss.motor.Position(), boss.motor.Forward(), Radius, Degrees, Hug));
    co_await Over(wind, [&](float k) {
        if (k < AimsUntil) Aim(boss, 300.f);
        // Goes on after the aiming has ended, to keep the warning on the boss until the strike.
        Follow(boss, warning, boss.motor.Forward());
        warning.SetFill(k);
        boss.body.pose = {.speed = 9.f,
                          .spine = {0, -75 * SmoothStep(k), 0},
                          .chest = {0, -20 * k, 0},
                          .upperArms = {0, 0, 88},
                          .lowerArms = {0, 0, 20}};
    });

    Strike(boss, warning, {.speed = 38.f, .spine = {0, 80, 0}, .chest = {0, 20, 0}, .upperArms = {0, 0, 88}});
    // Read after the wind-up, so the cone has the facing that the warning showed last. The damage,
    // the pulse and the slash all share these two values.
    const Vec3 at = boss.motor.Position(), forward = boss.motor.Forward();
    ForEachVictim(boss.Self(), Cone(at, forward, Radius, Degrees, Hug), Damage);
    boss.props.Pulse(at, Radius, {1.f, .85f, .6f, .5f});
    BossFx::Play(BossSound::Whoosh);
    BossVfx::Slash(at, forward, Radius, boss.traits.theme);
    BossFx::Burst(14, at + forward * 3.5f + Axis::Up, {1.f, .9f, .7f, .9f}, 9.f, .5f, .2f, 3.f, .3f);
    BossFx::Shake(.2f, .25f);
    co_await Seconds(.5f);
    co_await Recover(boss, .5f, Recovery::Steady);
}

Routine ChargeRoutine(SpermCellBoss& boss) {
    constexpr float AimsUntil = .7f;
    // Fixed for the whole move, because the warning's length and the run both depend on it.
    const float speed = boss.Phase2 ? 16.f : 13.5f;
    const float wind = BeginWindup(boss, 1.15f);
    BossFx::Play(BossSound::Windup, .8f, .9f);
    Vec3 direction = boss.motor.Forward();
    // The far end is the last centre of the trampling circle: .8 + 13.5 * .8 = 11.6 units, or 13.6
    // in the second phase.
    const Telegraph warning = boss.props.Add(Telegraph::Path(boss.motor.Position(), direction, ChargeRadius,
                                                             ChargeAhead, ChargeAhead + speed * ChargeSeconds));
    co_await Over(wind, [&](float k) {
        if (k < AimsUntil && boss.Target()) {
            // The run goes along this direction and not along the boss's facing, so the warning
            // follows it too.
            direction = Normalized(boss.motor.Towards(boss.Target()->Position()));
            boss.motor.Face(direction, 280.f);
        }
        Follow(boss, warning, direction);
        warning.SetFill(k);
        boss.body.pose = {.speed = 9.f,
                          .hipsDrop = .2f * k,
                          .spine = {20 * k, 0, 0},
                          .head = {10 * k, 0, 0},
                          .upperArms = {55 * k, 0, 12},
                          .upperLegs = {-35 * k, 15 * k},
                          .lowerLegs = {50 * k, 0}};
    });

    // Passes the crouch on unchanged, so that the body does not jump before the first sprint pose.
    Strike(boss, warning, boss.body.pose);
    co_await ChargeRun(boss, direction, speed);
    boss.props.ClearLive(1.2f);
    boss.props.Pulse(boss.motor.Position(), 3.5f, {1.f, .8f, .5f, .5f});
    BossFx::Impact(boss.motor.Position(), 3.f, Dust, .3f);
    co_await Recover(boss, 1.5f, Recovery::Winded);
}

Routine WaveSlamRoutine(SpermCellBoss& boss) {
    constexpr float Radius = 3.8f, Damage = .3f;
    const float wind = BeginWindup(boss, 1.3f);
    BossFx::Play(BossSound::Windup, .8f, .8f);
    // Taken once, as this move does not aim. The warning, the slam and the wave share it.
    const Vec3 center = boss.motor.Position();
    const Telegraph warning = boss.props.Add(Telegraph::Disc(center, Radius));
    co_await Over(wind, [&](float k) {
        warning.SetFill(k);
        boss.body.pose = {
            .speed = 9.f, .hipsDrop = .1f * k, .spine = {-18 * k, 0, 0}, .upperArms = {-172 * SmoothStep(k), 0, 8}};
    });

    Strike(boss, warning, {.speed = 36.f, .hipsDrop = .35f, .spine = {34, 0, 0}, .upperArms = {-15, 0, 0}});
    ForEachVictim(boss.Self(), Circle(center, Radius), Damage);
    BossFx::Impact(center, Radius, {.8f, .5f, .4f, .85f}, .55f);
    BossFx::Play(BossSound::Shock);
    // Starts where the slam's circle ended, with a hit set of its own: someone struck by the slam
    // can be struck by the wave as well.
    co_await Wave(boss, center, Radius);
    co_await Recover(boss, .7f, Recovery::Steady);
}

}  // namespace game
