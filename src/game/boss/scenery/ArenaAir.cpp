/*
 * Builds an arena's looping particle systems once, in the constructor, and afterwards only adjusts
 * them. Motes, mist and gate mist are kept so that Stir can change their rates or orbit, and the
 * sparks are kept for the bursts of Emit. Weather and brazier fire are set up and left to run.
 * FxScale thins most of the rates, some of them only down to a lower bound.
 */
#include "game/boss/scenery/ArenaAir.h"

#include "engine/platform/Platform.h"
#include "game/presentation/effects/boss/BossVfx.h"
#include "game/presentation/effects/toolkit/Ps.h"

namespace game {
namespace {

using BossVfx::Bright;
using Look = VfxMaterial;

// clang-format off
void AddWeather(Entity& fx, const BossArenaConfig& cfg) {
    const float f = ArenaAir::FxScale();
    if (cfg.variant == BossVariant::Dragon) {
        Ps(fx, "Embers", Look::Glow).Looping().Duration(5).Rate(6 * f).Life(3, 5).Size(.05, .11)
            .Tint({1, .55, .15}, {1, .85, .4}).Flat(cfg.arenaRadius + 4, 1).Velocity(0, 1.1, 0).Drag(.2).FadeOut(.1, .5)
            .Max(60).At(0, .2, 0);
    } else {
        // Leaves are few to begin with, so their share never drops below half: where FxScale is .4
        // the rate is .45 a second, not .36. At the full .9 and 11 to 15 s of life, some 10 to 14
        // are in the air, below the cap of 24.
        Ps(fx, "Leaves", Look::Leaf).Looping().Duration(5).Rate(std::max(f, .5f) * .9f).Life(11, 15).Size(.16, .28)
            .Tint({.55, .75, .35}, {.85, .7, .35}).Flat(cfg.arenaRadius + 2, 1).Gravity(.012).Velocity(.15, 0, .05)
            .Tumble().TumbleRate(140).FadeOut(.05, .85).Max(24).At(0, 13, 0);
    }
}

void AddBrazierFire(Entity& fx, const Vec3& top, const Color& flame) {
    const float f = ArenaAir::FxScale();
    // The flame keeps at least .6 of its rate, 9.6 a second, while the embers below take the full
    // cut.
    Ps(fx, "Flame", Look::Glow).Looping().Duration(2).Rate(std::max(f, .6f) * 16).Life(.45, .8).Speed(1.2, 2.2)
        .Size(.35, .75).Up(10, .28).SizePop(.25, 1, .2).Drag(.8)
        .Ramp(Bright(flame, .6).WithAlpha(.95), flame.WithAlpha(.75), (flame * .6f).WithAlpha(0)).Max(24)
        .At(top.x, top.y, top.z);
    Ps(fx, "Embers", Look::Glow).Looping().Duration(2).Rate(3 * f).Life(1, 1.8).Speed(1.2, 2.6).Size(.04, .09)
        .Tint(Bright(flame, .5)).Up(25, .2).Drag(.4).FadeOut(.05, .5).Max(12).At(top.x, top.y + .2f, top.z);
}

}  // namespace

ArenaAir::ArenaAir(Entity& parent, const BossArenaConfig& cfg, std::span<const Vec3> brazierTops) {
    Entity& fx = parent.CreateChild("Fx");
    const float radius = cfg.arenaRadius;
    motes = Ps(fx, "Motes", Look::Glow).Looping().Duration(5).Rate(7 * FxScale()).Life(6, 9).Size(.06, .15)
        .Tint(Bright(cfg.runeGlow, .35).WithAlpha(.9), cfg.runeGlow.WithAlpha(.6)).Flat(radius, 1).Orbit(.06, .32)
        .FadeOut(.15, .6).Max(80).At(0, .3, 0).system;
    // No rate is given here, nor for the gate mist: Stir writes both.
    mist = Ps(fx, "Mist", Look::Smoke).Looping().Duration(5).Life(9, 13).Size(4, 7.5)
        .Tint(Bright(cfg.curtain, .4).WithAlpha(cfg.variant == BossVariant::Dragon ? .1 : .13)).Flat(radius + 2, .25)
        .Orbit(.045, .04).SizeOver(.75, 1.35).Spin(0, 360).SpinRate(-8, 8).FadeOut(.25, .6).Max(26).At(0, .5, 0).system;
    sparks = Ps(fx, "Sparks", Look::Glow).Looping().Duration(5).Gravity(-.05).Drag(1.4).FadeOut(.05, .4).Max(160).system;
    AddWeather(fx, cfg);
    for (const Vec3& top : brazierTops) AddBrazierFire(fx, top, cfg.accent);
    for (const float gate : cfg.gateAngles) {
        const Vec3 at = engine::DirectionOfYaw(gate) * (radius + 1.5f);
        // The box is long in its own z, so the extra quarter turn lays its 7.5 m across the
        // gateway.
        gateMist.emplace_back(Ps(fx, "GateMist", Look::Smoke).Looping().Duration(3).Life(4, 6).Size(2.2, 3.8)
            .Tint(cfg.curtain.WithAlpha(.15)).Box(.6, .3, 7.5).Velocity(0, .35, 0).SizeOver(.7, 1.4).Spin(0, 360)
            .SpinRate(-10, 10).FadeOut(.2, .55).Max(30).At(at.x, .3, at.z).system)->Owner().SetYaw(gate + 90);
    }
    Ps::PlayAll(fx);
}
// clang-format on

float ArenaAir::FxScale() {
    // Web is asked first, so a browser gets .4 whatever IsMobile says.
    return engine::Platform::Current().kind == engine::PlatformKind::Web ? .4f
           : engine::Platform::IsMobile()                                ? .6f
                                                                         : 1.f;
}

void ArenaAir::Stir(float mistRate, float gateMistRate, float moteOrbit) const {
    // With an FxScale of .4 a rate of 3.2 becomes 1.6. The gate mist takes its rate unscaled.
    mist->settings.rate = mistRate * std::max(FxScale(), .5f);
    for (engine::ParticleSystem* system : gateMist) system->settings.rate = gateMistRate;
    motes->settings.orbit = moteOrbit;
}

void ArenaAir::Emit(int count, const Vec3& at, const Color& color, float speed, float size, float life) const {
    for (int i = 0; i < count; ++i) {
        // Speeds vary from .4 of the given one upwards, so a burst fills a ball instead of
        // spreading as a thin shell. The count is not scaled by FxScale; that is left to the
        // caller.
        sparks->Emit({.position = at,
                      .velocity = Random().OnUnitSphere() * speed * Random().Range(.4f, 1.f),
                      .lifetime = life * Random().Range(.6f, 1.2f),
                      .size = size * Random().Range(.6f, 1.4f),
                      .color = color});
    }
}

}  // namespace game
