/*
 * Works out how the sky should look for one hour, one weather blend and one flash strength. The
 * constructor reduces these to a few shares such as daylight, golden hour, overcast and wetness,
 * and the methods mix fixed colours and distances by them. Apart from Paint, which writes to the
 * skybox it is given, they only return values, so the caller decides where the results go.
 */
#include "game/world/atmosphere/SkyState.h"

#include "engine/render/resources/Material.h"

namespace game {
namespace {

using core::WorldTime;

/// One colour through the day. `goldShare` is how far the golden hour draws it to gold.
struct DayColors {
    Color night, day, gold;
    float goldShare;

    // The golden hour is mixed in last: at its peak, a share of .55 takes the colour 55 percent of
    // the way to gold, whatever the daylight is.
    Color At(float daylight, float golden) const { return Lerp(Lerp(night, day, daylight), gold, goldShare * golden); }
};

constexpr DayColors SkyColors{{.2f, .22f, .46f}, {.5f, .6f, .8f}, {.78f, .58f, .66f}, .55f};
constexpr DayColors EquatorColors{{.17f, .17f, .34f}, {.56f, .56f, .53f}, {.9f, .58f, .45f}, .55f};
constexpr DayColors GroundColors{{.09f, .09f, .16f}, {.34f, .32f, .28f}, {.36f, .28f, .26f}, .6f};
constexpr DayColors FogColors{{.11f, .12f, .26f}, {.72f, .8f, .9f}, {.94f, .68f, .58f}, .7f};

constexpr Color SunNoon{1.f, .96f, .88f}, SunGold{1.f, .64f, .38f};
constexpr Color Grey{.5f, .53f, .57f};
constexpr Color SkyFlash{.6f, .65f, .9f, 1.f}, EquatorFlash{.36f, .39f, .54f, .6f};
constexpr Color NightTint{.3f, .18f, .55f}, DayTint{.52f, .55f, .62f};

constexpr float RainFogStart = 30.f, RainFogEnd = 220.f;
constexpr float ThickFogStart = 2.f, ThickFogEnd = 55.f;
constexpr float StormDrops = 1500.f, RainDrops = 650.f;

}  // namespace

SkyState::SkyState(float hour, const WeatherBlend& weather, float flash)
    : weather(weather),
      hour(hour),
      flash(flash),
      daylight(WorldTime::Daylight(hour)),
      night(1.f - daylight),
      golden(WorldTime::GoldenHour(hour)),
      overcast(weather.Overcast()),
      wetness(weather.Wetness()),
      fog(weather.Weight(Weather::Fog)) {}

float SkyState::SunPitch() const {
    // The sun rises at 6 with 0 degrees, stands at 90 at 12 and sets at 18 with 180. Hour 3 would
    // give -45 and is held at -20.
    return std::clamp((hour - 6.f) / 12.f * 180.f, -20.f, 200.f);
}

Color SkyState::SunColor() const {
    return Lerp(SunNoon, SunGold, golden);
}

Color SkyState::CloudGrey() const {
    // Clouds keep 35 percent of their grey at night, so an overcast sky does not outshine the
    // dark.
    return Grey * Lerp(.35f, 1.f, daylight);
}

engine::AmbientLight SkyState::Ambient() const {
    return {
        .sky = Lerp(SkyColors.At(daylight, golden), CloudGrey(), .7f * overcast) + SkyFlash * flash,
        .equator = Lerp(EquatorColors.At(daylight, golden), CloudGrey() * .95f, .6f * overcast) + EquatorFlash * flash,
        .ground = GroundColors.At(daylight, golden),
    };
}

engine::Fog SkyState::Fog(float clearStart, float clearEnd) const {
    return {
        .enabled = true,
        .color = Lerp(FogColors.At(daylight, golden), CloudGrey(), std::max(.6f * overcast, .8f * fog)),
        .start = Lerp(Lerp(clearStart, RainFogStart, wetness), ThickFogStart, fog),
        .end = Lerp(Lerp(clearEnd, RainFogEnd, wetness), ThickFogEnd, fog),
    };
}

void SkyState::Paint(engine::Material& skybox, const Color& fogColor) const {
    // Clear noon gives 1.25, clear night .18, and full overcast at noon about .81. The flash comes
    // on top, undimmed by clouds.
    skybox.Set("_Exposure", (1.f - .35f * overcast) * (1.07f * daylight + .18f) + flash);
    skybox.Set("_SkyTint", Lerp(NightTint, Lerp(DayTint, Grey, overcast), daylight));
    skybox.Set("_AtmosphereThickness", .9f + golden + .6f * overcast);
    skybox.Set("_GroundColor", fogColor * .8f);
}

float SkyState::RainRate() const {
    const float storm = weather.Weight(Weather::Storm);
    // The storm's share is taken out of the wetness so that it is not counted twice. A storm of .5
    // in a wetness of .8 gives 750 + 195 = 945 drops.
    return storm * StormDrops + Clamp01(wetness - storm) * RainDrops;
}

}  // namespace game
