/*
 * Checks how the hour, the weather and a lightning flash become light, fog, sky and particles. A
 * WeatherBlend reduces one weather, or a mix of two, to wetness, overcast and wind; a SkyState is
 * made from an hour, a blend and a flash, and is then asked for its results. Noon and midnight
 * under a clear sky are the two ends that the other cases are measured against.
 */
#include "game/world/atmosphere/SkyState.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using core::Weather;
using engine::Color;

constexpr Color SkyDay{.5f, .6f, .8f}, SkyNight{.2f, .22f, .46f}, FogDay{.72f, .8f, .9f}, Grey{.5f, .53f, .57f};

// Sums and blends of floats are rarely exact, so each channel may be off by 1e-4. Alpha is not
// compared.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
}

TEST(WeatherBlend, EachWeatherWetsDarkensAndBlowsByItsShare) {
    struct Case {
        Weather weather;
        float wetness, overcast, wind;
    };
    for (const auto& [weather, wetness, overcast, wind] :
         {Case{Weather::Clear, 0, 0, .25f}, Case{Weather::Cloudy, 0, .6f, .4f}, Case{Weather::Rain, 1, .85f, .55f},
          Case{Weather::Storm, 1, 1, 1}, Case{Weather::Fog, 0, .5f, .08f}, Case{Weather::PetalBreeze, 0, 0, .6f}}) {
        // A failure names the weather by its number in the enum.
        SCOPED_TRACE(std::to_underlying(weather));
        const WeatherBlend alone(weather);
        EXPECT_FLOAT_EQ(alone.Wetness(), wetness);
        EXPECT_FLOAT_EQ(alone.Overcast(), overcast);
        EXPECT_FLOAT_EQ(alone.Wind(), wind);
    }
    WeatherBlend halfway(Weather::Clear);
    // Half of the way gives the mean of both weathers: overcast (0 + .85) / 2 = .425, wind (.25 +
    // .55) / 2 = .4.
    halfway.MoveTowards(Weather::Rain, .5f);
    EXPECT_FLOAT_EQ(halfway.Wetness(), .5f);
    EXPECT_FLOAT_EQ(halfway.Overcast(), .425f);
    EXPECT_FLOAT_EQ(halfway.Wind(), .4f);
}

TEST(SkyState, TheHourAndTheWeatherSetTheLightAirAndParticles) {
    struct Case {
        const char* moment;
        float hour;
        Weather weather;
        float flash;
        float nightFactor, sun, moon, fogStart, fogEnd, stars, moons, rain;
    };
    // Overcast explains the factors: a quarter of it is added to noon's night factor (.6 * .25 =
    // .15), .65 of it is taken from the sun (1 - .65 * .85 = .4475) and .55 of it from the moon (1
    // - .55 * .5 = .725). A full flash adds 1.6 to the sun and .8 to the moon.
    for (const Case& c : {
             Case{"a clear noon", 12, Weather::Clear, 0, 0, 1.05f, 0, 190, 430, 0, 0, 0},
             Case{"a clear midnight", 0, Weather::Clear, 0, 1, 0, .42f, 190, 430, 1, 1, 0},
             Case{"a cloudy noon", 12, Weather::Cloudy, 0, .15f, .61f * 1.05f, 0, 190, 430, 0, 0, 0},
             Case{"a foggy midnight", 0, Weather::Fog, 0, 1, 0, .42f * .725f, 2, 55, 0, .35f, 0},
             Case{"a stormy night's flash", 0, Weather::Storm, 1, 1, 1.6f, .8f + .42f * .45f, 30, 220, 0, .35f, 1500},
             Case{"a rainy noon", 12, Weather::Rain, 0, .2125f, .4475f * 1.05f, 0, 30, 220, 0, 0, 650},
         }) {
        SCOPED_TRACE(c.moment);
        const SkyState sky(c.hour, WeatherBlend(c.weather), c.flash);
        // These are the distances for clear air. Cloud leaves them alone, while rain, storm and
        // fog bring both nearer.
        const engine::Fog fog = sky.Fog(190, 430);
        EXPECT_NEAR(sky.NightFactor(), c.nightFactor, 1e-4f);
        EXPECT_NEAR(sky.SunIntensity(1.05f), c.sun, 1e-4f);
        EXPECT_NEAR(sky.MoonIntensity(.42f), c.moon, 1e-4f);
        EXPECT_NEAR(fog.start, c.fogStart, 1e-3f);
        EXPECT_NEAR(fog.end, c.fogEnd, 1e-3f);
        EXPECT_NEAR(sky.StarsAlpha(), c.stars, 1e-4f);
        EXPECT_NEAR(sky.MoonsAlpha(), c.moons, 1e-4f);
        EXPECT_NEAR(sky.RainRate(), c.rain, 1e-3f);
    }
}

TEST(SkyState, ColoursFollowTheDayAndTurnGreyUnderCloud) {
    const SkyState noon(12, WeatherBlend(Weather::Clear), 0);
    ExpectColor(noon.SunColor(), {1.f, .96f, .88f});
    ExpectColor(noon.Ambient().sky, SkyDay);
    ExpectColor(noon.Fog(190, 430).color, FogDay);
    EXPECT_NEAR(noon.ShadowStrength(), .85f, 1e-6f);

    ExpectColor(SkyState(0, WeatherBlend(Weather::Clear), 0).Ambient().sky, SkyNight);
    // A full flash is added on top of the night's colour.
    ExpectColor(SkyState(0, WeatherBlend(Weather::Clear), 1).Ambient().sky, SkyNight + Color{.6f, .65f, .9f});

    const SkyState fog(12, WeatherBlend(Weather::Fog), 0);
    ExpectColor(fog.Fog(190, 430).color, Lerp(FogDay, Grey, .8f));
    // The clear .85 less half of the fog's overcast of .5 gives .6.
    EXPECT_NEAR(fog.ShadowStrength(), .6f, 1e-6f);
}

TEST(SkyState, TheParticlesOfTheNightAndTheDay) {
    const SkyState noon(12, WeatherBlend(Weather::Clear), 0), midnight(0, WeatherBlend(Weather::Clear), 0);
    EXPECT_FLOAT_EQ(noon.GlowDustRate(), 4);
    EXPECT_FLOAT_EQ(noon.FireflyRate(), 0);
    EXPECT_FLOAT_EQ(noon.MoteRate(), 3);
    EXPECT_FLOAT_EQ(midnight.FireflyRate(), 22);
    EXPECT_FLOAT_EQ(midnight.MoteRate(), 10);
    // The petals add 160 to the 4 of a clear noon.
    EXPECT_FLOAT_EQ(SkyState(12, WeatherBlend(Weather::PetalBreeze), 0).GlowDustRate(), 164);
    EXPECT_FLOAT_EQ(SkyState(0, WeatherBlend(Weather::Rain), 0).MoteRate(), 2);
    EXPECT_NEAR(midnight.AuroraAlpha(), .9f * .55f, 1e-6f);
    // An overcast of .6 already puts the aurora out entirely, so this is compared exactly.
    EXPECT_EQ(SkyState(0, WeatherBlend(Weather::Cloudy), 0).AuroraAlpha(), 0);
}

}  // namespace
}  // namespace game
