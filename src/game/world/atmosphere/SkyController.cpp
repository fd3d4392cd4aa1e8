/*
 * Drives a scene's sky from the clock, the weather and its own lightning. In each late step the
 * lightning moves first, then one SkyState is computed and handed to the steps that set lights,
 * environment, grades, particles and night sky. The night factor is stored on the way, because the
 * glow of lamps and other components read it from here. Values are written anew rather than
 * adjusted, which lets a SceneMood change them afterwards.
 */
#include "game/world/atmosphere/SkyController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"
#include "game/world/Swing.h"
#include "game/world/atmosphere/SkyState.h"
#include "game/world/atmosphere/WeatherSystem.h"
#include "game/world/atmosphere/WindField.h"
#include "game/world/atmosphere/WorldClock.h"

namespace game {
namespace {

/// Less light, opacity or emission than this counts as none.
constexpr float Faint = .01f;

constexpr std::string_view NightMaterialPrefix = "Night";
constexpr float GlowByDay = .12f;
constexpr float MoonPitch = 42.f, MoonYawFromSun = 160.f;

constexpr float FlashFadeRate = 6.f;
constexpr float DoubleFlashChance = .3f, DoubleFlashSeconds = .18f;
constexpr float ShortestCalm = 4.f, LongestCalm = 11.f;

constexpr float RainWindSpeed = 9.f, GlowDustWindSpeed = 3.5f;
constexpr float FoliageSwayInCalm = .4f, FoliageSwayInStorm = 2.8f;
constexpr float AuroraHeight = 60.f, AuroraSwell = 12.f;

float FxScale() {
    switch (engine::Platform::Current().kind) {
        case engine::PlatformKind::Web: return .4f;
        case engine::PlatformKind::Phone: return .6f;
        case engine::PlatformKind::Desktop: return 1.f;
    }
    // Each platform kind returns above. A new kind needs its own case, since getting here is
    // undefined behaviour.
    std::unreachable();
}

void Aim(engine::Light& light, float pitch, float yaw, float intensity) {
    light.Owner().SetRotation(Euler(pitch, yaw, 0.f));
    light.intensity = intensity;
    light.SetEnabled(intensity > Faint);
}

void SetRate(engine::ParticleSystem& particles, float rate) {
    // The platform's share is applied to the rate alone: a storm's 1500 drops become 600 on the
    // web. Whether to play is judged by the unscaled rate.
    particles.settings.rate = FxScale() * rate;
    if (rate > Faint) particles.Play();
}

void Blow(engine::ParticleSystem& particles, float speed) {
    Vec3& drift = particles.settings.drift;
    // Only the drift's y carries over from frame to frame. The wind's part is computed afresh, so
    // its speed does not add up.
    drift = WindField::Direction() * WindField::Base() * speed + Axis::Up * drift.y;
}

void Fade(engine::Renderer& renderer, float alpha) {
    renderer.SetEnabled(alpha > Faint);
    // The base is the material's own colour, not the last override, so fading to .5 in two frames
    // running still gives half. The faded colour goes into the renderer's overrides and leaves the
    // material as it is.
    const Color own = renderer.material ? renderer.material->GetColor(engine::Property::BaseColor) : Color::White;
    renderer.overrides.Set(engine::Property::BaseColor, own.WithAlpha(own.a * alpha));
}

}  // namespace

TIRVAST_COMPONENT(SkyController);

void SkyController::Describe(Fields& fields) {
    fields.Required("sun", sun);
    fields.Required("moon", moon);
    fields.Optional("sunYaw", sunYaw);
    fields.Optional("sunMaxIntensity", sunMaxIntensity);
    fields.Optional("moonIntensity", moonIntensity);
    fields.Required("skybox", skybox);
    fields.Optional("fogStart", fogStart);
    fields.Optional("fogEnd", fogEnd);
    fields.Required("goldenGrade", goldenGrade);
    fields.Required("nightGrade", nightGrade);
    fields.Required("rainGrade", rainGrade);
    fields.Required("rain", rain);
    fields.Required("petals", petals);
    fields.Required("fireflies", fireflies);
    fields.Required("motes", motes);
    fields.Required("stars", stars);
    fields.Optional("moons", moons);
    fields.Optional("aurora", aurora);
    fields.Shown("nightFactor", nightFactor);
}

void SkyController::OnCreate() {
    instance = this;
    // Paint writes to the skybox in every frame, so the scene works on a copy and leaves the
    // loaded material alone.
    skybox = skybox->Copy();
    engine::Environment& environment = engine::Environment::Current();
    environment.sky = skybox;
    environment.sun = sun;
    nightMaterials.AddNamed(NightMaterialPrefix);
    // The music is chosen before the first late step.
    nightFactor = State().NightFactor();
}

SkyState SkyController::State() const {
    return {WorldClock::SceneHour(), WeatherSystem::SceneBlend(), flash};
}

void SkyController::OnLateFrame() {
    // Must come before State, which takes the flash as it stands, or a strike would show one frame
    // late.
    StepLightning();
    const SkyState state = State();
    nightFactor = state.NightFactor();
    Shine(state);
    // NightGlow reads the factor stored just above. A factor of .4 gives a glow of .5 and a level
    // of .56, and from .65 on the level is 1.
    nightMaterials.SetLevel(Lerp(GlowByDay, 1.f, NightGlow()));
    Emit(state);
    ShowNightSky(state);
}

void SkyController::StepLightning() {
    // The fade runs before the weather check, so a flash still dies away when the storm has
    // passed. A full one takes a sixth of a second, just under the .18 before a double strike.
    flash = engine::MoveTowards(flash, 0.f, FlashFadeRate * Time::Delta());
    if (WeatherSystem::SceneBlend().Weight(Weather::Storm) < .5f) return;
    // Counts down only while the storm weighs at least half, and otherwise keeps the time it had
    // left.
    nextFlash -= Time::Delta();
    if (nextFlash > 0.f) return;
    flash = 1.f;
    // The chance is drawn again at each strike, so a double flash can be followed by a third.
    nextFlash = Random().Value() < DoubleFlashChance ? DoubleFlashSeconds : Random().Range(ShortestCalm, LongestCalm);
}

void SkyController::Shine(const SkyState& state) {
    Aim(*sun, state.SunPitch(), sunYaw, state.SunIntensity(sunMaxIntensity));
    sun->color = state.SunColor();
    sun->shadowStrength = state.ShadowStrength();
    // The moon does not travel: its pitch is fixed, and its yaw keeps 160 degrees from the sun's,
    // which makes 125 for a sun at -35.
    Aim(*moon, MoonPitch, sunYaw + MoonYawFromSun, state.MoonIntensity(moonIntensity));

    engine::Environment& environment = engine::Environment::Current();
    environment.ambient = state.Ambient();
    environment.fog = state.Fog(fogStart, fogEnd);
    // A wind base of .5 gives a sway of 1.6, midway between calm and storm.
    environment.wind = WindField::Direction() * Lerp(FoliageSwayInCalm, FoliageSwayInStorm, WindField::Base());
    // Needs the fog set above. A SceneMood tints the fog only later, so its tint does not reach
    // the skybox.
    state.Paint(*skybox, environment.fog.color);

    goldenGrade->weight = state.GoldenGrade();
    nightGrade->weight = state.NightGrade();
    rainGrade->weight = state.RainGrade();
}

void SkyController::Emit(const SkyState& state) {
    SetRate(*rain, state.RainRate());
    Blow(*rain, RainWindSpeed);
    SetRate(*petals, state.GlowDustRate());
    Blow(*petals, GlowDustWindSpeed);
    SetRate(*fireflies, state.FireflyRate());
    SetRate(*motes, state.MoteRate());
}

void SkyController::ShowNightSky(const SkyState& state) {
    Fade(*stars, state.StarsAlpha());
    for (engine::Renderer* disc : moons) Fade(*disc, state.MoonsAlpha());

    float phase = 0.f;
    for (engine::Renderer* curtain : aurora) {
        // The swing keeps each curtain between half and full strength, and the offset of 1.7
        // radians keeps neighbours from brightening together.
        Fade(*curtain, state.AuroraAlpha() * (.75f + .25f * Swing(.4f, 1.7f * phase)));
        Entity& entity = curtain->Owner();
        // Heights run from 48 to 72, one radian apart between neighbours, while the authored width
        // stays.
        entity.SetLocalScale({entity.LocalScale().x, AuroraHeight + AuroraSwell * Swing(.25f, phase), 1.f});
        ++phase;
    }
}

}  // namespace game
