/*
 * Builds the fire once at the start, as particle streams, a pile of logs with coals and a light,
 * all sized by one scale. After that each frame only makes the light waver, and enabling or
 * disabling the component switches the particle layers. Without the effects library nothing is
 * built, and the later steps find null references and do nothing.
 */
#include "game/presentation/effects/CampfireFx.h"

#include "engine/math/Noise.h"
#include "engine/render/Light.h"
#include "engine/render/resources/Primitives.h"
#include "game/presentation/effects/toolkit/Recipe.h"

namespace game {
namespace {

using enum VfxMaterial;
using engine::Material, engine::MeshOf, engine::Primitive;

constexpr Color LightColor{1.f, .6f, .28f};
constexpr float LightHeight = 1.3f;
constexpr int Logs = 5;

// clang-format off
void AddFlames(Recipe& fx, float s) {
    // Alpha ends at zero, so flames and licks fade out instead of popping away.
    constexpr Color Cooled{.55, .1, .02, 0};
    fx.Stream("core", Glow).Rate(18).Life(.35, .5).Speed(0, .15).Size(1.1f * s, 1.5f * s).Tint({1, .95, .65, .55})
        .Max(20).Sphere(.12f * s).LocalSpace().SizeOver(1, .6).FadeOut(.1, .5).At(0, .35f * s, 0);
    // Sizes grow with s, but rates and lives do not, so a bigger fire has larger particles rather
    // than more. Max leaves room for the longest lives: 70 a second for .8 seconds is 56, under
    // 90.
    fx.Stream("flames", Glow).Rate(70).Life(.45, .8).Speed(.9f * s, 1.7f * s).Size(.5f * s, .8f * s)
        .Ramp({1, .95, .65, .9}, {1, .55, .12, .75}, Cooled).Max(90).Up(5, .3f * s).SizeOver(1, .2).Stretch(1.6, .45)
        .At(0, .2f * s, 0);
    fx.Stream("licks", Glow).Rate(14).Life(.5, .9).Speed(1.6f * s, 2.6f * s).Size(.35f * s, .6f * s)
        .Ramp({1, .85, .4, .9}, {1, .55, .12, .6}, Cooled).Max(24).Up(4, .12f * s).SizeOver(1, .1).Stretch(2.4, .6)
        .At(0, .4f * s, 0);
    fx.Stream("embers", Glow).Rate(13).Life(1.6, 3.2).Speed(.8f * s, 2 * s).Size(.045f * s, .1f * s)
        .Tint({1, .75, .3}, {1, .5, .15}).Max(60).Up(20, .25f * s).Gravity(-.08).FadeOut(.03, .5).Noise(.9, .7, .5)
        .At(0, .5f * s, 0);
    fx.Stream("smoke", Smoke).Rate(5).Life(3.5, 5.5).Speed(.6f * s, s).Size(.9f * s, 1.4f * s).Tint({.32, .3, .3, .32})
        .Max(30).Up(9, .3f * s).SizeOver(.5, 2.6).SpinRate(-12, 12).FadeOut(.15, .45).Noise(.5, .25).At(0, 1.6f * s, 0);
    // Lies flat just above the ground at a fixed height, whatever the scale.
    fx.Stream("groundGlow", Glow).Rate(3).Life(1.4).Size(4.2f * s).Tint({1, .45, .1, .2}).Max(6).Horizontal()
        .FadeOut(.3, .5).At(0, .08, 0);
}
// clang-format on

void AddLogs(Entity& pile, float s) {
    const auto wood = Assets::Find<Material>("Effects/CampfireWood");
    for (int i = 0; i < Logs; ++i) {
        Entity& log = pile.CreateChild(fmt::format("Log{}", i));
        // The logs stand 72 degrees apart, at 15, 87, 159, 231 and 303, each tipped 68 degrees
        // from upright.
        log.SetLocalRotation(Euler(0.f, 360.f / Logs * static_cast<float>(i) + 15.f, 0.f) * Euler(0.f, 0.f, 68.f));
        // Shifts the log along its own length, so the rotation has to be set first. At scale 1.5
        // the centre moves out by .495.
        log.SetLocalPosition(log.LocalRotation() * Axis::Up * (.55f * s * .6f));
        log.SetLocalScale(Vec3(.16f, .5f, .16f) * s);
        AddEffectMesh(log, MeshOf(Primitive::Cylinder), wood);
    }
    Entity& coals = pile.CreateChild("Coals");
    coals.SetLocalPosition({0.f, .06f, 0.f});
    coals.SetLocalScale(Vec3(1.f, .18f, 1.f) * s);
    AddEffectMesh(coals, MeshOf(Primitive::Sphere), Assets::Find<Material>("Effects/CampfireCoal"));
}

}  // namespace

TIRVAST_COMPONENT(CampfireFx);

void CampfireFx::Describe(Fields& fields) {
    fields.Optional("scale", scale);
    fields.Optional("lightIntensity", lightIntensity);
    fields.Optional("lightRange", lightRange);
}

void CampfireFx::OnStart() {
    if (!VfxLibrary::Instance()) return Log::Warning("CampfireFx: VfxLibrary missing");
    // Gives each fire its own stretch of noise, so that neighbours do not flicker in step.
    seed = Random().Range(0.f, 100.f);
    Recipe fx("Fx", &Owner());
    AddFlames(fx, scale);
    // Unlike a flash, the fire must not stand out before its own logs.
    for (auto* layer : fx.root.GetAllInChildren<engine::Renderer>()) layer->overrides.Set("_Nearer", 0.f);
    // Added after the loop above, which therefore reaches only the flame layers.
    AddLogs(fx.root.CreateChild("Logs"), scale);
    fire = fx.Start();
    PlaceLight();
}

void CampfireFx::OnFrame() {
    if (!fireLight) return;
    const float time = static_cast<float>(Time::Now()) + seed;
    // A slow waver and a faster flutter, whose weights add up to 1.
    const float noise = .6f * engine::PerlinNoise(5.5f * time, .3f) + .4f * engine::PerlinNoise(13.f * time, 7.1f);
    // Clamped noise keeps the light between .72 and 1.18 times its intensity: 1.87 to 3.07 for
    // 2.6.
    fireLight->intensity = lightIntensity * (.72f + .46f * Clamp01(noise));
    fireLight->Owner().SetLocalPosition(Vec3(.25f, .2f, 0.f) * (noise - .5f) + Axis::Up * (LightHeight * scale));
}

void CampfireFx::SetBurning(bool burning) const {
    // Nothing can be switched until OnStart has built the fire.
    if (!fire) return;
    for (auto* layer : fire->GetAllInChildren<engine::ParticleSystem>()) layer->SetEnabled(burning);
}

void CampfireFx::PlaceLight() {
    // A light already placed under this name keeps its colour, but its range, brightness and
    // position are still driven from here.
    if (const Entity* placed = Owner().Child("~FireLight")) fireLight = placed->Get<engine::Light>();
    if (!fireLight) {
        fireLight = Owner().CreateChild("~FireLight").Add<engine::Light>();
        fireLight->color = LightColor;
    }
    fireLight->range = lightRange;
}

}  // namespace game
