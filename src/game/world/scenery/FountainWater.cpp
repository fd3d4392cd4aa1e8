/*
 * Matches a fountain to its surroundings on each frame: night drives the glow, the light and the
 * wisps, wetness drives the rain effects, and the wind bends the spray. The effects are set
 * directly from the current values, with no state kept between frames.
 */
#include "game/world/scenery/FountainWater.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "game/world/atmosphere/WeatherSystem.h"
#include "game/world/atmosphere/WindField.h"
#include "game/world/atmosphere/WorldClock.h"

namespace game {
namespace {

using engine::Property::BaseColor;

constexpr Color NightTint{.42f, .55f, .75f}, GlowColor{.3f, .85f, 1.f};
constexpr float DropletGlow = .25f;
constexpr float LitAbove = .03f;
constexpr float WindPush = 1.6f;
constexpr float RipplesInRain = 45.f, WispsAtNight = 7.f;

// By day the colour is unchanged. At full night white becomes about (.50, .76, 1): the tint plus a
// quarter of the glow. Alpha is put back, since the sum would alter it.
Color DropletColor(const Color& byDay, float night) {
    return (byDay * Lerp(Color::White, NightTint, night) + GlowColor * (DropletGlow * night)).WithAlpha(byDay.a);
}

}  // namespace

TIRVAST_COMPONENT(FountainWater);

void FountainWater::Describe(Fields& fields) {
    fields.Required("water", water);
    fields.Optional("droplets", droplets);
    fields.Optional("windBlown", windBlown);
    fields.Optional("rainRipples", rainRipples);
    fields.Optional("nightWisps", nightWisps);
    fields.Optional("glowLight", glowLight);
    fields.Optional("glowLightIntensity", glowLightIntensity);
}

void FountainWater::OnFrame() {
    const float night = 1.f - core::WorldTime::Daylight(WorldClock::SceneHour());
    const float wet = WeatherSystem::SceneBlend().Wetness();

    for (engine::Renderer* surface : water) {
        surface->overrides.Set("_Glow", night);
        surface->overrides.Set("_Rain", wet);
    }
    for (engine::Renderer* drops : droplets) {
        // Reads the material's colour and writes to the override, so the tint doesn't build up
        // from frame to frame.
        if (drops->material) drops->overrides.Set(BaseColor, DropletColor(drops->material->GetColor(BaseColor), night));
    }
    if (glowLight) {
        // Switches the light off while its intensity would be next to nothing.
        glowLight->SetEnabled(night > LitAbove);
        glowLight->intensity = night * glowLightIntensity;
    }

    const Vec3 wind = WindField::Direction() * WindField::Strength(Owner().Position());
    for (engine::ParticleSystem* spray : windBlown) spray->settings.force = wind * WindPush;
    if (rainRipples) rainRipples->settings.rate = wet * RipplesInRain;
    if (nightWisps) nightWisps->settings.rate = night * WispsAtNight;
}

}  // namespace game
