/*
 * Plays the intro, the stagger, the phase shift and the death as coroutines that pose the body
 * frame by frame and set off the effects. The first three enter their own state and finish with
 * Approach, which hands the boss back to its pursuit. Death does neither: the boss is already Dead
 * when it starts and stays so. A routine can be stopped at any wait, so nothing after a wait is
 * certain to run.
 */
#include "game/boss/behaviour/BossRoutines.h"

#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/boss/behaviour/attacks/BossDamage.h"
#include "game/presentation/effects/boss/BossFx.h"
#include "game/presentation/effects/boss/BossVfx.h"

namespace game {
namespace {

constexpr float RoarSeconds = 2.6f, StaggerSeconds = 4.5f, PhaseShiftSeconds = 2.4f;
constexpr core::StatusPreset Dazed{
    .kind = StatusKind::Hex, .attack = 1, .damageTaken = 1.5, .speed = .5, .seconds = StaggerSeconds};
/// The shock of the phase shift: when it hurts, how far it reaches at first and how fast it spreads.
constexpr float ShockFrom = 1.f, ShockUntil = 1.15f, ShockRadius = 5.f, ShockSpeed = 20.f, ShockDamage = .1f;
constexpr Color Dust{.7f, .6f, .5f, .8f};

Routine DragonFalls(Vec3 at) {
    co_await Seconds(1.9f);
    BossFx::Impact(at, 6.f, Dust, .8f);
    BossFx::Burst(50, at + Axis::Up * 2.f, {1.f, .6f, .2f}, 7.f, 1.8f, .3f, -1.5f, 1.5f);
}

Routine GiantTopples(SpermCellBoss& boss, Vec3 at) {
    boss.body.pose = {.speed = 6.f,
                      .hipsDrop = .7f,
                      .head = {-25, 0, 0},
                      .upperArms = {-40, 0, 35},
                      .upperLegs = {-70, -70},
                      .lowerLegs = {110, 110}};
    co_await Seconds(1.f);
    // Taken once, so that each frame turns from the same upright pose instead of adding to the
    // turn of the frame before. Squaring k makes the fall speed up: halfway through the time it
    // has tipped 22.5 of its 90 degrees.
    const Quat upright = boss.Owner().Rotation();
    co_await Over(1.4f, [&](float k) { boss.Owner().SetRotation(upright * Euler(-90.f * k * k, 0.f, 0.f)); });
    BossFx::Impact(at, 5.f, Dust, .6f);
    BossFx::Burst(40, at + Axis::Up * 1.2f, {.7f, .5f, 1.f}, 6.f, 1.6f, .25f, -1.5f, 1.5f);
}

}  // namespace

Routine IntroRoutine(SpermCellBoss& boss) {
    boss.Enter(BossState::Intro);
    // Set before the optional delay and cleared after the optional tail, so the boss can't be hurt
    // during either.
    boss.Self().Invulnerable = true;
    BossFx::Theme = boss.traits.theme;
    if (boss.IntroDelay > 0.f) co_await Seconds(boss.IntroDelay);

    boss.body.ShowAura();
    BossVfx::RoarWaves(boss.motor.Position(), boss.traits.theme);
    BossFx::Play(BossSound::Roar);
    BossFx::Shake(.25f, 1.2f);
    co_await Over(RoarSeconds, [&](float share) {
        // Turns the share back into seconds, so the pose is complete after .8 seconds and is held
        // for the rest of the 2.6.
        const float k = Clamp01(share * RoarSeconds / .8f);
        boss.body.pose = {.speed = 5.f,
                          .spine = {-12 * k, 0, 0},
                          .head = {-28 * k, 0, 0},
                          .upperArms = {0, 0, 75 * k},
                          .lowerArms = {-20 * k, 0, 0}};
        boss.body.SetHairGlow(BossBody::NoGlow + 1.6f * k);
    });

    boss.body.SetHairGlow(BossBody::AwakeGlow);
    boss.body.Relax();
    if (boss.IntroTail > 0.f) co_await Seconds(boss.IntroTail);
    boss.Self().Invulnerable = false;
    boss.Approach(.8f);
}

Routine StaggerRoutine(SpermCellBoss& boss) {
    boss.Enter(BossState::Staggered);
    BossFx::Play(BossSound::Stagger);
    BossVfx::Stars(boss.Owner(), boss.Height() * .62f, StaggerSeconds);
    BossFx::Burst(22, boss.motor.Position() + Axis::Up * 2.2f, {1.f, .95f, .6f}, 8.f, .8f, .2f, 7.f, 1.f);
    BossFx::Shake(.3f, .35f);
    // The posture stays full for the whole stagger, since OnFrame doesn't let it decay in this
    // state, and OnDamaged won't start a second stagger on top. It drops to zero only at the end.
    boss.Posture = SpermCellBoss::PostureMax;
    boss.Self().ApplyStatus(Dazed);
    co_await Over(StaggerSeconds, [&](float share) {
        // The sway is 4 degrees to either side and makes nearly three full swings in the 4.5
        // seconds.
        const float sway = 4.f * std::sin(4.f * share * StaggerSeconds);
        boss.body.pose = {.speed = 10.f,
                          .hipsDrop = .55f,
                          .spine = {38, 0, sway},
                          .head = {28, 0, 0},
                          .upperArms = {14, 0, 14},
                          .lowerArms = {25, 0, 0},
                          .upperLegs = {-62, -62},
                          .lowerLegs = {105, 105}};
    });
    boss.Posture = 0.f;
    boss.Approach(.6f);
}

Routine PhaseShiftRoutine(SpermCellBoss& boss) {
    boss.Enter(BossState::PhaseShift);
    boss.Self().Invulnerable = true;
    const Vec3 at = boss.motor.Position();
    const Color theme = boss.traits.theme;
    BossFx::Play(BossSound::Phase);
    BossVfx::Pillar(at, 3.2f, 24.f, theme, 2.2f);
    BossVfx::RoarWaves(at, theme);
    BossVfx::ScreenFlash(BossVfx::Bright(theme, .5f), .45f, .8f);
    boss.body.SurgeAura();
    BossFx::Play(BossSound::Roar);
    BossFx::Shake(.3f, 2.f);

    const auto ring = boss.props.AddRing("PhaseRing", .6f, at + Axis::Up * .08f);
    // Lives outside the lambda, so that one set serves every frame of the shock instead of
    // starting empty each time.
    BossDamage::HitSet hit;
    co_await Over(PhaseShiftSeconds, [&](float share) {
        const float t = share * PhaseShiftSeconds, k = Clamp01(t / .7f);
        boss.body.pose = {
            .speed = 6.f, .spine = {-15 * k, 0, 0}, .head = {-35 * k, 0, 0}, .upperArms = {-20 * k, 0, 85 * k}};
        boss.body.SetHairGlow(BossBody::AwakeGlow + 2.4f * k);
        // The ring grows from radius 2 to 16.4 over the 2.4 seconds, while its alpha falls from .7
        // to .1.
        ring.Set(6.f * t + 2.f, {.8f, .55f, 1.f, .7f - .25f * t});
        if (t <= ShockFrom || t >= ShockUntil) return;
        // The reach starts at 5 when t is 1 and gains 20 a second: at t = 1.1 it is 7, and it
        // stays below 8 because the shock ends at 1.15.
        const float reach = ShockRadius + (t - ShockFrom) * ShockSpeed;
        BossDamage::ForEachVictim(boss.Self(), BossDamage::Circle(at, reach), ShockDamage, &hit);
    });

    boss.props.ClearLive();
    boss.body.SetHairGlow(BossBody::FierceGlow);
    boss.Posture = 0.f;
    // Set only when the shift has run to its end. If it is cut short, Phase2 stays false and
    // Pursue, finding health at half or less, begins another.
    boss.Phase2 = true;
    boss.Self().Invulnerable = false;
    boss.Approach(.5f);
}

Routine DeathRoutine(SpermCellBoss& boss) {
    const Vec3 at = boss.motor.Position();
    BossFx::Play(BossSound::Death);
    BossVfx::Pillar(at, 3.6f, 32.f, {1.f, .86f, .45f}, 3.f);
    BossVfx::ScreenFlash(Color::White, .55f, 1.2f);
    boss.body.ReleaseAura(2.f);
    co_await (boss.Kind == BossVariant::Dragon ? DragonFalls(at) : GiantTopples(boss, at));
    boss.body.SetHairGlow(BossBody::NoGlow);
}

}  // namespace game
