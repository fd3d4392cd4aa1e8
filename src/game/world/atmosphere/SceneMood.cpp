/*
 * Lays a map's own look over the light and fog that SkyController has written in the same frame.
 * The two constructors supply the looks, Describe lets a scene change part of them, and OnStart
 * collects the glowing materials. The late step then replaces the fog distances, multiplies
 * ambient and sun light in place, and drives the glow from the night factor and a wave.
 */
#include "game/world/atmosphere/SceneMood.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/terrain/Terrain.h"
#include "game/world/Swing.h"
#include "game/world/atmosphere/SkyController.h"

namespace game {
namespace {

constexpr std::string_view LumeMaterialPrefixes[] = {"Lume", "Lava"};
constexpr float FlickerRate = 3.3f;

}  // namespace

TIRVAST_COMPONENT(ForestMood);
TIRVAST_COMPONENT(VolcanoMood);

ForestMood::ForestMood()
    : SceneMood({.fogTint = {.1f, .3f, .3f},
                 .fogTintAmount = .65f,
                 .fogNightDimming = .68f,
                 .fogStart = 30.f,
                 .fogEnd = 215.f,
                 .ambientTint = {.62f, 1.f, .88f},
                 .ambientMul = 1.35f,
                 .sunMul = .95f,
                 .lumeDay = .55f,
                 .lumeNight = 1.7f,
                 .pulse = .12f,
                 .pulseRate = 1.4f,
                 .flicker = 0.f}) {}

// A flicker above 0 adds a second, faster wave to the pulse, which the forest leaves out.
VolcanoMood::VolcanoMood()
    : SceneMood({.fogTint = {.34f, .14f, .08f},
                 .fogTintAmount = .7f,
                 .fogNightDimming = .6f,
                 .fogStart = 30.f,
                 .fogEnd = 260.f,
                 .ambientTint = {1.18f, .85f, .75f},
                 .ambientMul = 1.45f,
                 .sunMul = .95f,
                 .lumeDay = .8f,
                 .lumeNight = 1.8f,
                 .pulse = .14f,
                 .pulseRate = 1.1f,
                 .flicker = .05f}) {}

void SceneMood::Describe(Fields& fields) {
    // Without a sky to write them anew, the tints would pile up from frame to frame.
    fields.Needs<SkyController>(Owner());
    // The night dimming of the fog, the pulse rate and the flicker are not offered here, so they
    // keep the values from the constructor.
    fields.Optional("fogTint", look.fogTint);
    fields.Optional("fogTintAmount", look.fogTintAmount);
    fields.Optional("fogStart", look.fogStart);
    fields.Optional("fogEnd", look.fogEnd);
    fields.Optional("ambientTint", look.ambientTint);
    fields.Optional("ambientMul", look.ambientMul);
    fields.Optional("sunMul", look.sunMul);
    fields.Optional("lumeDay", look.lumeDay);
    fields.Optional("lumeNight", look.lumeNight);
    fields.Optional("pulse", look.pulse);
}

void SceneMood::OnStart() {
    for (const std::string_view prefix : LumeMaterialPrefixes) lume.AddNamed(prefix);
    // The terrain's material is added whatever its name is, and Add passes over a null one.
    if (const engine::Terrain* terrain = engine::Terrain::Active()) lume.Add(terrain->material);
}

void SceneMood::OnLateFrame() {
    const float night = SkyController::Instance()->NightFactor();
    engine::Environment& environment = engine::Environment::Current();

    engine::Fog& fog = environment.fog;
    // The tint darkens with the night before it is mixed in. In the forest at full night it is
    // scaled to .32 of itself and then makes up 65 percent of the fog's colour.
    fog.color = Lerp(fog.color, look.fogTint * (1.f - look.fogNightDimming * night), look.fogTintAmount);
    fog.start = look.fogStart;
    fog.end = look.fogEnd;

    engine::AmbientLight& ambient = environment.ambient;
    // Tint and strength multiply, so the forest's red is scaled by .62 * 1.35 = .837 and its green
    // by 1.35. A lightning flash already in these colours is scaled too.
    for (Color* color : {&ambient.sky, &ambient.equator, &ambient.ground})
        *color = *color * look.ambientTint * look.ambientMul;
    environment.sun->intensity *= look.sunMul;

    // The wave swings around 1. With a pulse of .12 and no flicker it runs from .88 to 1.12, so a
    // night level of 1.7 moves between about 1.5 and 1.9 times the authored emission.
    const float wave = 1.f + look.pulse * Swing(look.pulseRate) + look.flicker * Swing(FlickerRate);
    lume.SetLevel(Lerp(look.lumeDay, look.lumeNight, SmoothStep(night)) * wave);
}

}  // namespace game
