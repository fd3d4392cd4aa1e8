/*
 * Checks the hour, weather, wind, lights and scene moods by loading scenes under a wall clock that
 * the tests move by hand. Enter chooses a moment at which the shared schedule gives the wanted
 * weather, loads the scene and steps it; Part then reaches components by entity name. By default
 * one real minute is one game hour, so adding to `sinceEpoch` jumps through the day. Stepping the
 * world is what lets the scene notice the jump, and what moves its blends along.
 */
#include "engine/ContentTest.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "game/field/combat/Combatant.h"
#include "game/world/atmosphere/NightCharacterLight.h"
#include "game/world/atmosphere/SceneMood.h"
#include "game/world/atmosphere/SkyState.h"
#include "game/world/atmosphere/WeatherSystem.h"
#include "game/world/atmosphere/WindField.h"
#include "game/world/atmosphere/WorldClock.h"

namespace game {

using engine::Environment, engine::Light, engine::Property::EmissionColor;

class AtmosphereTest : public test::ContentTest {
protected:
    AtmosphereTest() {
        // The clock reads the member at each call, so a test only has to change `sinceEpoch` to
        // move time.
        engine::WallClock::Use([this] { return base::UnixEpoch + sinceEpoch; });
    }
    // The clock in use is global and holds `this`, so it must be replaced before the fixture is
    // gone.
    ~AtmosphereTest() override { engine::WallClock::Use(base::SystemUtcNow); }

    /// The first day on which that hour has that weather.
    void Enter(const std::string& scene, int hour, Weather weather) {
        // Integer division rounds down to the start of a four-hour slot: hour 13 is in slot 3,
        // which starts at 12 and gives Pick 7 + 31 * 3 = 100. Adding 24 hours keeps the hour of
        // the day, and so the phase, while the slot moves on by six. The search ends only if that
        // phase can have the weather asked for.
        const core::DayPhase phase = core::WorldTime::PhaseOf(static_cast<float>(hour / 4 * 4));
        while (core::WeatherSchedule::Pick(7 + 31 * (hour / 4), phase) != weather) hour += 24;
        sinceEpoch = std::chrono::minutes(hour);
        ASSERT_TRUE(Service<engine::Scenes>().LoadNow(scene));
        Step(2);
    }
    template <class T>
    T& Part(std::string_view entity) {
        // The entity must be in the loaded scene and have a T, since both results are
        // dereferenced.
        return *world.Find(entity)->Get<T>();
    }

    std::chrono::seconds sinceEpoch{};
};

TEST_F(AtmosphereTest, TheSharedWeatherShowsAtOnceAndLaterOnesBlendIn) {
    Enter("Town", 13, Weather::Storm);
    EXPECT_EQ(WorldClock::Instance()->Hours(), 13.f);
    EXPECT_EQ(WindField::Base(), 1.f);
    EXPECT_EQ(Part<engine::ParticleSystem>("Rain").settings.rate, 1500.f);
    float brightest = 0.f;
    // Lightning is brief, so the sun is sampled on every frame; 1.6 is well above the 1.05 of a
    // clear noon.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        Step();
        brightest = std::max(brightest, Part<Light>("Sun").intensity);
    }
    EXPECT_GT(brightest, 1.6f) << "lightning";

    while (WeatherSystem::Instance()->Current() == Weather::Storm) {
        // Four minutes are four game hours, so each pass moves on by exactly one weather slot.
        sinceEpoch += std::chrono::minutes(4);
        Step();
    }
    StepFor(4);
    // The storm still weighs half after 4 s, midway through the blend.
    EXPECT_NEAR(WeatherSystem::SceneBlend().Weight(Weather::Storm), .5f, .01f);
}

TEST_F(AtmosphereTest, AHeldClockKeepsItsWeatherAndAClockOfItsOwnChangesIt) {
    Enter("Town", 20, Weather::Fog);
    WorldClock& clock = *WorldClock::Instance();
    // Hours past midnight wrap, so 27 reads as 3. The shared time then jumps by 73 game hours, yet
    // hour and fog must not follow.
    clock.Hold(27.f);
    sinceEpoch += std::chrono::minutes(24 * 3 + 1);
    Step(2);
    EXPECT_EQ(clock.Hours(), 3.f);
    EXPECT_EQ(Environment::Current().fog.end, 55.f);

    clock.Unhold();
    // Off the shared time, the clock advances with the world's own steps.
    clock.shared = false;
    // At most 3600 steps of a tenth of a second, so a weather that never changes fails the test
    // instead of hanging it.
    for (int tenth = 0; tenth < 6 * 600 && WeatherSystem::Instance()->Current() == Weather::Fog; ++tenth)
        world.Step(.1);
    EXPECT_NE(WeatherSystem::Instance()->Current(), Weather::Fog);
    EXPECT_GT(clock.Hours(), 4.9f);
}

TEST_F(AtmosphereTest, ASceneMaySetThePaceOfItsDayAndWeather) {
    Entity& sky = Entity::Create("Sky");
    // Kept inactive until the fields are set, so that both components wake with this pace and not
    // with their defaults.
    sky.SetActive(false);
    WorldClock& clock = sky.Add<WorldClock>();
    // A day of 12 minutes makes one minute two hours, hence the hour 2 below.
    clock.dayLengthMinutes = 12.f;
    WeatherSystem& weather = sky.Add<WeatherSystem>();
    weather.sharedSlotHours = 1.f;
    weather.transitionSeconds = 2.f;
    sinceEpoch = std::chrono::minutes(1);
    sky.SetActive(true);
    Step();
    EXPECT_EQ(clock.Hours(), 2.f);

    // Repeats the schedule for slots of one hour. The slot number counts on from the epoch, and
    // only the phase wraps at 24.
    const auto slotWeather = [](int slot) {
        return core::WeatherSchedule::Pick(7 + 31 * slot, core::WorldTime::PhaseOf(static_cast<float>(slot % 24)));
    };
    // At 2 o'clock the slot is 2. The loop below finds the last slot before the weather changes,
    // since a step into the same weather would show no blend.
    int slot = 2;
    EXPECT_EQ(weather.Current(), slotWeather(slot));
    while (slotWeather(slot + 1) == slotWeather(slot)) ++slot;
    // A slot lasts 30 s here, 12 minutes over 24, and the clock already stands at the start of
    // slot 2.
    sinceEpoch += std::chrono::seconds(30 * (slot + 1 - 2));
    Step();
    EXPECT_EQ(weather.Current(), slotWeather(slot + 1));
    StepFor(1);
    EXPECT_NEAR(WeatherSystem::SceneBlend().Weight(weather.Current()), .5f, .02f);
}

TEST_F(AtmosphereTest, LampsAndWindowsLightUpByThemselvesAndAreLeftAsTheyWere) {
    const auto windows = Assets::Find<engine::Material>("NightGlow");
    // Read before a scene is loaded, because the scene writes to this shared material.
    const Color authored = windows->GetColor(EmissionColor);

    Enter("Town", 0, Weather::Clear);
    EXPECT_FALSE(Part<Light>("Sun").Enabled());
    EXPECT_TRUE(Part<Light>("Flame").Enabled());
    EXPECT_TRUE(Part<engine::Renderer>("Stars").Enabled());
    EXPECT_EQ(windows->GetColor(EmissionColor), authored);

    Enter("Town", 12, Weather::Clear);
    EXPECT_FLOAT_EQ(Part<Light>("Sun").intensity, 1.05f);
    EXPECT_FALSE(Part<Light>("Flame").Enabled());
    EXPECT_FALSE(Part<engine::Renderer>("Stars").Enabled());
    EXPECT_EQ(windows->GetColor(EmissionColor), authored * .12f);

    Enter("Empty", 12, Weather::Clear);
    // Leaving the town must give the material its colour back, or the dimmed .12 would carry over
    // to other scenes.
    EXPECT_EQ(windows->GetColor(EmissionColor), authored);
}

TEST_F(AtmosphereTest, ThePartyIsLitAtNightOnly) {
    NightCharacterLight::Boot();
    Enter("Town", 0, Weather::Clear);
    EXPECT_EQ(Part<Light>("NightCharacterLight/Key").intensity, 8.f);
    EXPECT_TRUE(Part<Light>("Glow0").Enabled());
    EXPECT_FALSE(Part<Light>("Glow1").Enabled());

    const Entity& tamer = *world.Find("Tamer");
    // Looks for the partner: a fighter on the player's side whose entity is not the tamer's or
    // inside it.
    const auto partner = std::ranges::find_if(Combatant::All(), [&](const Combatant* fighter) {
        return fighter->faction == Faction::Player && !fighter->Owner().IsWithin(tamer);
    });
    ASSERT_NE(partner, Combatant::All().end());
    (*partner)->Owner().SetPosition(tamer.Position() + Vec3(15, 0, 0));
    Step();
    EXPECT_FALSE(Part<Light>("Glow0").Enabled()) << "a partner 15 m off is not of the group";

    Enter("Town", 12, Weather::Clear);
    for (const Light* light : world.Find("NightCharacterLight")->GetAllInChildren<Light>())
        EXPECT_FALSE(light->Enabled());
}

TEST_F(AtmosphereTest, TheNightLightsStartOverWithTheTamerOfANewScene) {
    NightCharacterLight::Boot();
    Enter("Town", 0, Weather::Clear);
    Enter("Woods", 0, Weather::Clear);
    // Enter steps only twice, so a light gliding over from the former tamer would not have arrived
    // yet.
    const Vec3 tamer = world.Find("Tamer")->Position();
    EXPECT_LT(FlatDistance(Part<Light>("NightCharacterLight/Key").Owner().Position(), tamer), 5.f)
        << "and does not glide over from where the last one stood";
}

TEST_F(AtmosphereTest, AMoodTintsEachFrameAfreshAndKeepsItsFog) {
    const auto mushrooms = Assets::Find<engine::Material>("Lume");
    const Color authored = mushrooms->GetColor(EmissionColor);
    Enter("Woods", 1, Weather::Fog);
    const Color ambient = Environment::Current().ambient.sky;
    StepFor(1);
    // A tint multiplied onto the last frame's result would drift within this second; an equal
    // colour shows that it starts from the sky each time.
    EXPECT_EQ(Environment::Current().ambient.sky, ambient);
    EXPECT_EQ(Environment::Current().fog.end, 215.f);
    // The glow pulses, so anything within about 12% of 1.7 times the authored colour passes,
    // roughly 1.49 to 1.91.
    EXPECT_NEAR(mushrooms->GetColor(EmissionColor).r / authored.r, 1.7f, 1.7f * .121f);
}

TEST_F(AtmosphereTest, AMoodMixesItsTintIntoTheSkysAirAndDimsTheSun) {
    // Compares red, green and blue by distance and leaves alpha out.
    const auto near = [](const Color& actual, const Color& expected) {
        return glm::distance(glm::vec3(actual.r, actual.g, actual.b), glm::vec3(expected.r, expected.g, expected.b)) <
               1e-4f;
    };
    Enter("Woods", 12, Weather::Clear);
    // The untinted sky for the same hour and weather, from which the expected colours below are
    // worked out.
    const SkyState sky(WorldClock::SceneHour(), WeatherSystem::SceneBlend(), 0.f);
    const Environment& air = Environment::Current();
    EXPECT_TRUE(near(air.fog.color, Lerp(sky.Fog(190, 430).color, Color{.1f, .3f, .3f}, .65f)));
    EXPECT_EQ(std::tuple(air.fog.start, air.fog.end), std::tuple(30.f, 215.f));
    EXPECT_TRUE(near(air.ambient.sky, sky.Ambient().sky * Color{.62f, 1.f, .88f} * 1.35f));
    EXPECT_TRUE(near(air.ambient.ground, sky.Ambient().ground * Color{.62f, 1.f, .88f} * 1.35f));
    // The mood takes the clear noon's 1.05 down to .9975.
    EXPECT_FLOAT_EQ(Part<Light>("Sun").intensity, 1.05f * .95f);

    Enter("Town", 13, Weather::Storm);
    world.Find("Atmosphere")->Add<VolcanoMood>();
    Step();
    const engine::Fog& stormy = Environment::Current().fog;
    EXPECT_EQ(std::tuple(stormy.start, stormy.end), std::tuple(30.f, 260.f)) << "whatever the weather";
}

TEST_F(AtmosphereTest, TheFountainGlowsAtNightAndRipplesInTheRain) {
    struct Case {
        int hour;
        Weather weather;
        bool lit;
        float glow, wisps, ripples;
    };
    // The hour decides the light and the wisps, the rain decides the ripples, and the two cases
    // differ in both.
    for (const auto& [hour, weather, lit, glow, wisps, ripples] :
         {Case{12, Weather::Rain, false, 0, 0, 45}, Case{0, Weather::Clear, true, 10, 7, 0}}) {
        Enter("Town", hour, weather);
        const Entity& fountain = Assets::Find<engine::Template>("Town/Fountain")->Instantiate();
        Step();
        const Light& light = *fountain.Descendant("Glow")->Get<Light>();
        EXPECT_EQ(light.Enabled(), lit) << hour;
        EXPECT_FLOAT_EQ(light.intensity, glow) << hour;
        EXPECT_FLOAT_EQ(fountain.Descendant("Wisps")->Get<engine::ParticleSystem>()->settings.rate, wisps) << hour;
        EXPECT_FLOAT_EQ(fountain.Descendant("Ripples")->Get<engine::ParticleSystem>()->settings.rate, ripples) << hour;
    }
}

TEST_F(AtmosphereTest, FlagsFlyDownwindAndTownsfolkStayNearHome) {
    Enter("Town", 12, Weather::Clear);
    const Entity& stroller = *world.Find("Stroller");
    const Vec3 home = stroller.Position();
    float furthest = 0.f;
    for (int second = 0; second < 60; ++second) {
        StepFor(1);
        furthest = std::max(furthest, FlatDistance(stroller.Position(), home));
        EXPECT_LT(engine::AngleBetween(world.Find("Cloth")->Right(), WindField::Direction()), 7.f);
    }
    EXPECT_GT(furthest, .5f);
    EXPECT_LT(furthest, 4.2f);
}

}  // namespace game
