/*
 * Reduces an hour, a weather mix and a flash to shares such as daylight, night, overcast and
 * wetness. The getters derive lights, fog, sky layers, grading and particle rates from those
 * shares, so all of them describe the same moment. They are const and there are no setters, so a
 * new hour or weather takes a new SkyState.
 */
#pragma once

#include "engine/render/Environment.h"
#include "game/world/atmosphere/WeatherBlend.h"

namespace game {

/// The colours and strengths of light and air at one hour in one weather.
struct SkyState {
    SkyState(float hour, const WeatherBlend& weather, float flash);

    /// Night, or a day dimmed by clouds.
    float NightFactor() const { return Clamp01(night + daylight * .25f * overcast); }

    float SunPitch() const;
    Color SunColor() const;
    // The flash is added after the product, so it lights the scene even at night, when daylight is
    // 0. With daylight 1, full overcast and no flash, .35 of `full` is left.
    float SunIntensity(float full) const { return 1.6f * flash + (1.f - .65f * overcast) * daylight * full; }
    float ShadowStrength() const { return .85f - .5f * overcast; }
    float MoonIntensity(float full) const { return .8f * flash + (1.f - .55f * overcast) * night * full; }

    engine::AmbientLight Ambient() const;
    /// From the distances that it has in clear weather.
    engine::Fog Fog(float clearStart, float clearEnd) const;
    void Paint(engine::Material& skybox, const Color& fogColor) const;

    float GoldenGrade() const { return golden * (1.f - overcast); }
    float NightGrade() const { return night; }
    float RainGrade() const { return wetness * overcast * daylight * (1.f - flash); }

    // Stars stay hidden until night passes about .15, and under full cloud or full fog.
    float StarsAlpha() const { return ClearSky() * Clamp01(1.3f * night - .2f); }
    // Unlike the stars, moons keep 35% of their alpha when the sky is wholly covered.
    float MoonsAlpha() const { return Clamp01(1.2f * night - .1f) * Lerp(.35f, 1.f, ClearSky()); }
    float AuroraAlpha() const { return weather.Weight(Weather::Clear) * Clamp01(1.5f * night - .6f) * .55f; }

    /// Particles a second.
    float RainRate() const;
    float GlowDustRate() const {
        return 4.f * daylight * (1.f - wetness) + 160.f * weather.Weight(Weather::PetalBreeze);
    }
    float FireflyRate() const { return (1.f - wetness) * 22.f * Clamp01(1.4f * night - .3f); }
    float MoteRate() const { return (7.f * night + 3.f) * (1.f - .8f * wetness); }

private:
    // A product, so full cloud or full fog alone brings it to 0, and half of each leaves a
    // quarter.
    float ClearSky() const { return (1.f - overcast) * (1.f - fog); }
    Color CloudGrey() const;

    WeatherBlend weather;
    float hour, flash;
    float daylight, night, golden;
    float overcast, wetness, fog;
};

}  // namespace game
