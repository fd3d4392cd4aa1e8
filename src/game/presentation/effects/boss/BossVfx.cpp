/*
 * Builds the sights of a boss fight from flat meshes, particles and lights, and thins many of the
 * particles on web and phones. A one-shot effect fills a Recipe with layers and starts it through
 * `Go`, with a life that has to outlast its slowest layer; its light, if it has one, runs on an
 * entity and clock of its own. The aura and the trail are children of the boss and come back
 * running, so their caller ends them with `Release`.
 */
#include "game/presentation/effects/boss/BossVfx.h"

#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "game/presentation/effects/boss/BossVfxLightFade.h"
#include "game/presentation/effects/boss/BossVfxScreen.h"
#include "game/presentation/effects/boss/BossVfxSpin.h"
#include "game/presentation/effects/toolkit/Recipe.h"

namespace game::BossVfx {
namespace {

using enum engine::PlatformKind;
using Look = VfxMaterial;

constexpr Color White = Color::White;

// The position is local to the parent if there is one: `Stars` passes only a height above the
// boss's origin.
Recipe Holder(std::string name, const Vec3& position, Entity* parent = nullptr) {
    Recipe fx(std::move(name), parent);
    fx.root.SetLocalPosition(position);
    return fx;
}

// Whatever still runs when the life ends is cut off. `Shockwave` asks for 3 s because its crack
// alone takes 2.6.
void Go(Recipe& fx, float life) {
    fx.Start().DestroyAfter(life);
}

/// A flat picture that grows from one width to another.
FxMesh::Motion& Quad(Recipe& fx, std::string name, Look look, const Color& color, float life, float from, float to,
                     float delay = 0.f) {
    // The last two numbers are shares of the life: at .5 s the picture fades in over .03 s and out
    // over the last .225. Callers adjust the returned motion before `Go` starts the effect.
    const FxMesh::Motion motion{color, {from, 1.f, from}, {to, 1.f, to}, life, delay, .06f, .45f};
    return fx.Mesh(std::move(name), VfxMeshes::FlatFor(look), look, motion).motion;
}

/// The width at which the ring's texture shows a circle of this diameter.
float RingWidth(float diameter) {
    // The circle takes up only the `RingEdge` share of the quad: at a share of .8, a 4 m circle
    // would need a 5 m quad.
    return diameter / VfxLibrary::RingEdge;
}

}  // namespace

float Q() {
    const auto kind = engine::Platform::Current().kind;
    return kind == Web ? .45f : kind == Phone ? .65f : 1.f;
}

int N(int count) {
    // The web turns 12 into 5.4 and so 5, a phone into 7.8 and so 8. Without the floor, a count of
    // 1 on the web would round to 0.
    return std::max(base::RoundToInt(Q() * static_cast<float>(count)), 1);
}

void Flash(const Vec3& at, const Color& color, float range, float intensity, float seconds) {
    Entity& flash = Entity::Create("BossFlash");
    flash.SetPosition(at);
    auto& light = flash.Add<engine::Light>();
    light.color = color;
    light.range = range;
    light.intensity = intensity;
    // The fade works from the number passed here and does not read the light, so both get the same
    // one. It follows the square of the time left: 5 is down to 1.25 at half time.
    flash.Add<BossVfxLightFade>().Begin(intensity, seconds);
}

void ScreenFlash(const Color& color, float peakAlpha, float realSeconds) {
    BossVfxScreen::Instance().Begin(color, peakAlpha, realSeconds);
}

// clang-format off
void Ring(const Vec3& center, float radius, const Color& tint) {
    Recipe fx = Holder("BossRing", center + Axis::Up * .13f);
    Quad(fx, "Ring", Look::Ring, Bright(tint, .3), .5, .4f * radius, RingWidth(2 * radius));
    Go(fx, .8);
}

void Shockwave(const Vec3& center, float radius, const Color& tint, const Color& dust) {
    Recipe fx = Holder("BossShockwave", center + Axis::Up * .14f);
    // Runs past the radius: for 4 m the circle ends 10 m across, 1 m beyond it on each side. The
    // second ring stops at 6.8 m, so the two part as they spread.
    Quad(fx, "Ring", Look::Ring, Bright(tint, .45), .45, 1, RingWidth(2.5f * radius));
    Quad(fx, "Ring2", Look::Ring, tint, .6, 1, RingWidth(1.7f * radius), .06);
    Quad(fx, "DustRing", Look::DustRing, dust, .75, .6f * radius, 2.3f * radius).fadeOutFrac = .3;
    FxMesh::Motion& crack = Quad(fx, "Crack", Look::Crack, Al(tint, .85), 2.6, 1.25f * radius, 1.35f * radius);
    crack.baseEuler.y = Random().Range(0.f, 360.f);
    crack.fadeInFrac = .02;
    crack.fadeOutFrac = .5;
    fx.Particles("Rocks", Look::Rock).UseMesh(VfxMeshes::Rock()).Burst(0, N(12)).Life(.8, 1.4).Speed(4, 9)
        .Up(38, .35f * radius).Gravity(2.4).Size(.12, .38).Tint({.55, .5, .45}, {.35, .32, .3}).Tumble()
        .TumbleRate(400).FadeOut(.02, .75).Max(24);
    fx.Particles("Puff", Look::Smoke).Burst(0, N(16)).Life(.8, 1.5).Speed(2.5, 6).Flat(.4f * radius, 0).Size(1.2, 2.8)
        .Tint(Al(dust, .55)).Drag(2.2).SizeOver(.6, 1.4).FadeOut(.05, .35).Max(24);
    fx.Particles("Sparks", Look::Glow).Burst(0, N(26)).Life(.35, .7).Speed(6, 14).Up(70, .4).Gravity(1.2)
        .Size(.07, .16).Tint(Bright(tint, .6), White).Stretch(2, .06).FadeOut(.02, .4).Max(40);
    Go(fx, 3);
    Flash(center + Axis::Up * 1.2f, Bright(tint, .5), 3 * radius, 5, .35);
}

void Slash(const Vec3& apex, const Vec3& forward, float radius, const Color& tint) {
    Recipe fx = Holder("BossSlash", apex + Axis::Up * 1.1f);
    // A nearly vertical forward has no usable yaw, so the slash then takes yaw 0. The limit is on
    // the squared length, about .03 in length.
    fx.root.SetYaw(SquaredLength(Flat(forward)) < .001f ? 0 : engine::YawOf(forward));
    Quad(fx, "Arc", Look::Slash, Bright(tint, .5), .32, 1.5f * radius, 2.2f * radius).spin.y = 260;
    FxMesh::Motion& echo = Quad(fx, "Arc2", Look::Slash, tint, .4, 1.2f * radius, 1.9f * radius, .05);
    echo.baseEuler.y = 25;
    echo.spin.y = 200;
    fx.Particles("Sparks", Look::Glow).Burst(0, N(30)).Life(.3, .6).Speed(8, 15).Size(.06, .14)
        .Tint(Bright(tint, .6), White).Stretch(2.4, .05).Gravity(.6).FadeOut(.02, .4).Max(40).Ahead(60, .6);
    Go(fx, 1.2);
}

void RoarWaves(const Vec3& center, const Color& tint) {
    Recipe fx = Holder("BossRoar", center + Axis::Up * .2f);
    // The waves start at 0, .22 and .44 s, so the last is over at 1.24 s.
    for (int i = 0; i < 3; ++i)
        Quad(fx, fmt::format("Wave{}", i), Look::Ring, Bright(tint, i == 0 ? .5 : 0), .8, 3, RingWidth(36), .22f * i);
    fx.Particles("Dust", Look::Smoke).Burst(0, N(22)).Life(1.2, 2).Speed(5, 10).Flat(2.5, 0).Size(1.5, 3.4)
        .Tint({.75, .7, .65, .4}).Drag(1.6).SizeOver(.7, 1.6).FadeOut(.05, .35).Max(30);
    fx.Particles("Motes", Look::Glow).Burst(0, N(40)).Life(1, 1.8).Speed(2, 6).Sphere(1.5).Velocity(0, 2.5, 0)
        .Size(.08, .2).Tint(Bright(tint, .4), White).Drag(1.2).FadeOut(.05, .5).Max(60);
    Go(fx, 3);
    Flash(center + Axis::Up * 2.5f, Bright(tint, .4), 26, 6, .6);
}

void Pillar(const Vec3& center, float radius, float height, const Color& tint, float life) {
    const auto tube = [&](float share) { return Vec3(share * radius, height, share * radius); };
    Recipe fx = Holder("BossPillar", center);
    fx.Mesh("Beam", VfxMeshes::Cylinder(), Look::Beam,
            {.color = Bright(tint, .3), .scaleFrom = tube(.25), .scaleTo = tube(1), .life = life,
             .fadeInFrac = .1, .fadeOutFrac = .55});
    fx.Mesh("Core", VfxMeshes::Cylinder(), Look::Beam,
            {.scaleFrom = tube(.1), .scaleTo = tube(.4), .life = .7f * life, .fadeInFrac = .06, .fadeOutFrac = .4});
    // The second burst comes at .3 of the life: for 2 s that is at .6 s, and its longest motes end
    // by 2.2, inside the 3.8 s given to `Go`.
    fx.Particles("Up", Look::Glow).Burst(0, N(30)).Burst(.3f * life, N(20)).Life(.8, 1.6).Speed(0, .5)
        .Flat(.8f * radius, 1).Velocity(0, .6f * height, 0).Size(.1, .26).Tint(Bright(tint, .5), White)
        .FadeOut(.05, .5).Max(60);
    Quad(fx, "Base", Look::Ring, tint, life, 1.5f * radius, RingWidth(3.4f * radius)).position.y = .12;
    Go(fx, life + 1.8f);
    Flash(center + Axis::Up * 3.f, Bright(tint, .4), 8 * radius, 6, .6f * life);
}

void HitSpark(const Vec3& at, const Color& tint) {
    Recipe fx = Holder("BossHit", at);
    fx.Particles("Star", Look::Star).Burst(0, 2).Life(.18, .26).Size(.9, 1.4).Tint(White, Bright(tint, .6))
        .Spin(0, 360).SizePop(.2, 1.2, .4).Max(4);
    fx.Particles("Bits", Look::Glow).Burst(0, N(12)).Life(.2, .45).Speed(4, 9).Sphere(.3).Size(.05, .12)
        .Tint(Bright(tint, .5), White).Stretch(1.8, .05).Gravity(.8).FadeOut(.02, .4).Max(20);
    Go(fx, .8);
}

void Stars(Entity& boss, float headHeight, float seconds) {
    Recipe fx = Holder("BossDizzy", Axis::Up * headHeight, &boss);
    fx.Stream("Stars", Look::Star).Rate(10).Life(.7, 1).Sphere(.7, true).Orbit(4, 0).Size(.25, .42)
        .Tint({1, .95, .5}, White).Spin(0, 360).LocalSpace().FadeOut(.15, .6).Max(16);
    Go(fx, seconds);
}

Entity& Aura(Entity& boss, const Color& tint, float height) {
    Recipe fx("BossAura", &boss);
    // `AuraSurge` picks this stream out by the name "Motes", so the name has to change in both
    // places.
    fx.Stream("Motes", Look::Glow).Duration(2).Rate(14 * Q()).Life(1.4, 2.4).Speed(.1, .4).Sphere(.32f * height)
        .Velocity(0, .9, 0).Size(.07, .17).Tint(Bright(tint, .35), Bright(tint, .7)).FadeOut(.15, .5).Max(80)
        .At(0, .5f * height, 0);
    fx.Stream("Wisps", Look::Smoke).Duration(2).Rate(3 * Q()).Life(1.8, 2.6).Speed(.1, .3).Flat(1.4, 1)
        .Velocity(0, .6, 0).Size(1, 1.8).Tint(Al(tint, .16)).SizeOver(.6, 1.3).FadeOut(.2, .4).Max(20).At(0, .2, 0);
    Entity& sigil = fx.root.CreateChild("Sigil");
    sigil.SetLocalPosition({0, .1, 0});
    sigil.SetLocalScale({5.2, 1, 5.2});
    AddEffectMesh(sigil, VfxMeshes::QuadFlat(), VfxLibrary::Of(Look::Rune));
    // `Set` tints the renderer at once, so the mesh has to be added first.
    sigil.Add<BossVfxSpin>().Set(28, Al(tint, .55));
    return fx.Start();
}

Entity& Trail(Entity& boss, const Color& tint, const Color& dust) {
    Recipe fx("BossTrail", &boss);
    fx.Stream("Dust", Look::Smoke).RateByDistance(2.2f * Q()).Life(.6, 1.1).Size(1, 2.2).Tint(Al(dust, .45))
        .SizeOver(.6, 1.5).FadeOut(.05, .35).Max(40).At(0, .3, 0);
    fx.Stream("Streaks", Look::Glow).RateByDistance(5 * Q()).Life(.25, .45).Sphere(.9).Size(.06, .12)
        .Tint(Bright(tint, .5)).Stretch(3, .02).FadeOut(.02, .4).Max(60).At(0, 1.6, 0);
    return fx.Start();
}
// clang-format on

void AuraSurge(Entity* aura, const Color& tint) {
    if (!aura) return;
    for (auto* system : aura->GetAllInChildren<engine::ParticleSystem>(Search::All)) {
        // Multiplies the present rate, so a second surge on the same aura compounds to 4.84 times
        // the first rate.
        system->settings.rate *= 2.2f;
        if (system->Owner().name == "Motes") system->settings.color = {Bright(tint, .2f), White};
    }
    // Counts on an entity made by `Aura`, whose sigil carries the spin; a trail has none.
    aura->GetInChildren<BossVfxSpin>()->Set(70.f, Al(tint, .9f));
}

void Release(Entity* effect, float after) {
    if (!effect) return;
    // Once detached, the effect stays where it was while the boss moves on.
    effect->SetParent(nullptr, Entity::Keep::WorldPose);
    Ps::StopAll(*effect);
    if (auto* sigil = effect->GetInChildren<BossVfxSpin>()) sigil->FadeOut();
    // The sigil takes .8 s to fade, and a shorter wait cuts it off.
    effect->DestroyAfter(after);
}

}  // namespace game::BossVfx
