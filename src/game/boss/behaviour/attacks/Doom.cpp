/*
 * A slow blast around the boss that fells any partner caught in it and leaves a tamer one point.
 * Gather shows the wind-up and its beat, ShowBlast the strike, and then the fighters in the circle
 * are judged. If one of them is invulnerable at that instant, the move ends in Dodged instead of
 * the usual recovery.
 */
#include "game/boss/behaviour/attacks/AttackSteps.h"

namespace game {
namespace {

using namespace AttackSteps;
using BossVfx::Bright;

constexpr float DoomRadius = 7.6f;
constexpr Color DoomRim{.65f, .25f, 1.f};
constexpr float MoteInterval = .045f;

void RaiseMotes(const Vec3& center) {
    for (int mote = 0; mote < 2; ++mote) {
        const Vec2 spot = Random().InsideUnitCircle() * DoomRadius;
        BossFx::Rise(center + Vec3(spot.x, .1f, spot.y), {.08f, .01f, .14f, .9f}, 2.4f, 1.2f, .7f);
    }
    // The dark motes rise on every call, the bright one over the boss on about 60% of them.
    if (Random().Value() >= .6f) return;
    const Vec3 overhead{Random().Range(-.5f, .5f), Random().Range(3.f, 4.f), Random().Range(-.5f, .5f)};
    BossFx::Rise(center + overhead * 1.2f, Bright(DoomRim, .4f), .8f, .8f, .16f);
}

Routine Gather(SpermCellBoss& boss, Telegraph warning, Vec3 center, float wind) {
    const auto rim = boss.props.AddRing("DoomRim", .965f, center + Axis::Up * .1f);
    const auto inward = boss.props.AddRing("DoomInward", .93f, center + Axis::Up * .11f);
    BossFx::Play(BossSound::DoomWarn);
    BossFx::Play(BossSound::Roar, .7f, .75f);
    BossFx::Shake(.1f, wind);
    float nextMotes = 0.f;
    co_await Over(wind, [&](float k) {
        boss.body.pose = {.speed = 7.f,
                          .hipsDrop = .1f * k,
                          .spine = {-18 * k, 0, 0},
                          .head = {-30 * k, 0, 0},
                          .upperArms = {-150 * SmoothStep(k), 0, 30}};
        boss.body.SetHairGlow(BossBody::FierceGlow + 2.6f * k);
        warning.SetFill(k);
        // Six rings close in, ever faster: the beat by which to time the roll.
        const float closed = glm::fract(k * (3.f * k + 3.f));
        inward.Set(std::max(.2f, DoomRadius * (1.f - closed)), DoomRim.WithAlpha(.7f * closed));
        // The opacity swings between .15 and .95, and quickens because the phase grows with the
        // square of k.
        rim.Set(DoomRadius, DoomRim.WithAlpha(.55f + .4f * std::sin((14.f * k + 6.f) * k * wind)));
        nextMotes -= Time::Delta();
        // Leaves the step early on frames without motes, so whatever must run on each frame
        // belongs above it.
        if (nextMotes > 0.f) return;
        nextMotes = MoteInterval;
        RaiseMotes(center);
    });
    // The last step has a fraction of 0, which puts the ring at full radius but fully transparent.
    // This makes it visible for the strike.
    inward.Set(DoomRadius, DoomRim.WithAlpha(.7f));
}

void ShowBlast(SpermCellBoss& boss, const Vec3& center) {
    BossFx::Play(BossSound::DoomHit);
    BossVfx::Pillar(center, 3.42f, 18.f, DoomRim, 1.2f);
    BossVfx::ScreenFlash({.35f, .1f, .5f}, .4f, .6f);
    BossFx::Shake(.9f, .9f);
    BossFx::DustRing(center, DoomRadius, {.12f, .02f, .2f, .9f}, 28);
    BossFx::Burst(40, center + Axis::Up * .4f, Bright(DoomRim, .35f), 13.f, 1.1f, .3f, 6.f, 1.1f);
    boss.props.Pulse(center, 9.1f, DoomRim.WithAlpha(.9f));
    boss.body.SetHairGlow(BossBody::FierceGlow);
}

Routine Dodged(SpermCellBoss& boss, Vec3 center) {
    BossFx::Play(BossSound::Perfect);
    BossFx::Burst(18, center + Axis::Up * 1.5f, {1.f, .95f, .6f}, 8.f, .8f, .22f, 9.f, .6f);
    co_await Seconds(.25f);
    // The stagger stops this very routine, which is only freed once it has returned.
    if (!boss.Puppet) co_return boss.BeginStagger();

    boss.props.ClearLive();
    boss.PerfectDodged.Raise();
    // The authority's stagger cue should come meanwhile, and end the routine.
    co_await Seconds(1.f);
    // Reached if nothing has ended the routine during that second, so that the boss does not stand
    // idle.
    boss.Approach(0.f);
}

}  // namespace

Routine DoomRoutine(SpermCellBoss& boss) {
    const float wind = BeginWindup(boss, 3.4f);
    const Vec3 center = boss.motor.Position();
    const Telegraph warning = boss.props.Add(
        Telegraph::Disc(center, DoomRadius, {DoomRim * .5f, {.01f, 0.f, .02f, .94f}, Bright(DoomRim, .45f)}));
    co_await Gather(boss, warning, center, wind);

    Strike(boss, warning,
           {.speed = 38.f, .hipsDrop = .35f, .spine = {34, 0, 0}, .head = {14, 0, 0}, .upperArms = {-10, 0, 20}});
    ShowBlast(boss, center);
    boss.replica.NoteDoomStrike();
    bool perfect = false;
    // Exposed and not Victims, because those who are rolling must be seen here. One of them is
    // enough for a perfect dodge, but it does not shield the others, who are still struck down.
    for (Combatant* fighter : BossDamage::Exposed(BossDamage::Circle(center, DoomRadius))) {
        if (fighter->Invulnerable)
            perfect = true;
        else
            BossDamage::DoomKill(boss.Self(), *fighter);
    }
    // Dodged takes over the end of the move, so the long winded recovery is skipped.
    if (perfect) co_return co_await Dodged(boss, center);
    co_await Seconds(.9f);
    co_await Recover(boss, 2.f, Recovery::Winded);
}

}  // namespace game
