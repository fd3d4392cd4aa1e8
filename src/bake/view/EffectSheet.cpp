/*
 * Plays visual effects on a small stage and draws them at chosen moments into a contact sheet.
 * Each show gets a world of its own, in which SetStage puts the ground, light and camera and
 * starts the effect hub before Play sets off the effect. A name is looked for among the direct
 * calls, then the skills, then the hub's keys. A Refusal thrown on the way comes back as a failed
 * result.
 */
#include "bake/view/EffectSheet.h"

#include "bake/oven/Refusal.h"
#include "bake/sprites/ContactSheet.h"
#include "base/Lists.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/resources/Primitives.h"
#include "game/presentation/effects/CampfireFx.h"
#include "game/presentation/effects/SkillVfx.h"
#include "game/presentation/effects/VfxEffects.h"
#include "game/presentation/effects/VfxHub.h"
#include "game/presentation/effects/boss/BossVfx.h"
#include "game/presentation/effects/boss/Telegraph.h"
#include "game/presentation/effects/toolkit/FxMesh.h"

namespace bake {
namespace {

using namespace game;

constexpr float StepSeconds = 1.f / 60.f;
constexpr Vec3 Target{0.f}, Caster{-3.f, 0.f, 0.f};
constexpr float SkillRadius = 2.f;
constexpr Color Lawn{.45f, .68f, .3f}, Theme{.7f, .5f, 1.f}, Dust{.8f, .6f, .45f, .85f};

/// Where the game shows those that it does not show on the ground.
const std::map<std::string_view, float> Heights{{"hit", .8f},     {"death", .7f},   {"capthrow", 1.f}, {"capok", .6f},
                                                {"capfail", .6f}, {"caphand", 2.f}, {"head", .9f},     {"line", .5f}};

// Shows that are started by a direct call instead of by a key of the hub. They create entities, so
// they may run only while a world is there.
const std::map<std::string, void (*)()> Unpooled{
    {"boss:Aura", [] { BossVfx::Aura(Entity::Create("Boss"), Theme, 4.f); }},
    {"boss:HitSpark", [] { BossVfx::HitSpark(Axis::Up, Theme); }},
    {"boss:Pillar", [] { BossVfx::Pillar(Target, 1.5f, 6.f, Theme, 1.2f); }},
    {"boss:RoarWaves", [] { BossVfx::RoarWaves(Target, Theme); }},
    {"boss:Shockwave", [] { BossVfx::Shockwave(Target, 2.5f, Theme, Dust); }},
    {"boss:Slash", [] { BossVfx::Slash(Target, Axis::Forward, 3.f, Theme); }},
    {"boss:Telegraph", [] { Telegraph::Cone(Target, Axis::Forward, 3.f, 150.f).SetFill(.6f); }},
    {"campfire", [] { Entity::Create("Campfire").Add<CampfireFx>(); }},
};

std::vector<std::string> EveryShow() {
    std::vector<std::string> shows;
    for (const std::string_view key : VfxEffects::Keys()) {
        // A key that has a colon already is taken whole; the others are drawn in their fire form.
        if (key != "imp") shows.push_back(key.contains(':') ? std::string(key) : VfxHub::Key(key, core::Element::Fire));
    }
    for (const std::string_view skill : SkillVfx::Choreographed()) shows.emplace_back(skill);
    for (const auto& [name, play] : Unpooled) shows.push_back(name);
    return shows;
}

void SetStage(bool night) {
    const auto grass = engine::Material::Create("Ground");
    grass->Set(engine::Property::BaseColor, Lawn);
    Entity& ground = Entity::Create("Ground");
    // Lays the upright quad flat.
    ground.SetRotation(Euler(90.f, 0.f, 0.f));
    ground.SetLocalScale(100.f);
    AddEffectMesh(ground, engine::MeshOf(engine::Primitive::Quad), grass);

    auto& sun = Entity::Create("Sun").Add<engine::Light>();
    sun.type = engine::LightType::Directional;
    sun.Owner().SetRotation(Euler(50.f, -30.f, 0.f));
    // By day, the light and the surroundings keep their defaults.
    if (night) {
        sun.color = {.15f, .2f, .4f};
        engine::Environment::Current().ambient = engine::AmbientLight::Flat({.14f, .18f, .35f});
    }

    Entity& eye = Entity::Create("Camera");
    eye.Add<engine::Camera>().fieldOfView = 28.f;
    eye.SetRotation(Euler(35.f, 0.f, 0.f));
    // Backs away from a point one above the target, so that this point stays in the middle. At 35
    // degrees the eye stands about 9 up and 11.5 back. The rotation must be set first, as Forward
    // follows from it.
    eye.SetPosition(Target + Axis::Up - eye.Forward() * 14.f);
    VfxHub::Boot();
}

void Play(const std::string& show) {
    if (const auto found = Unpooled.find(show); found != Unpooled.end()) return found->second();
    if (base::Contains(SkillVfx::Choreographed(), show))
        return SkillVfx::Preview(show, core::Element::None, Caster, Target, SkillRadius, false);

    // Only the part before the colon counts, so each form of "hit" plays at .8. A name without a
    // colon is looked up whole, and one that is not listed plays on the ground.
    const auto height = Heights.find(std::string_view(show).substr(0, show.find(':')));
    const Vec3 place = Target + Axis::Up * (height == Heights.end() ? 0.f : height->second);
    // Relies on the Boot in SetStage. This is also where a misspelt name ends up.
    if (!VfxHub::Instance() || !VfxHub::Instance()->Spawn(show, place)) throw Refusal("There is no effect " + show);
}

}  // namespace

base::Result<Picture> DrawEffectSheet(const EffectSheetRequest& request) try {
    const auto window =
        OrRefuse(engine::Window::Open({.size = {request.cellSize, request.cellSize}, .offscreen = true}));
    // Declared after the window, so it is gone before the window closes.
    const auto graphics = OrRefuse(engine::Graphics::Create());

    std::vector<SheetCell> cells;
    for (const std::string& show : request.shows.empty() ? EveryShow() : request.shows) {
        World world;
        SetStage(request.night);
        Play(show);
        // `time` runs on from one moment to the next, which is why they must be in order: an
        // earlier one would show the later state again.
        for (float time = 0.f; const float moment : request.moments) {
            // Stops at the first step that reaches the moment, so .11 is drawn after seven steps,
            // at about .117.
            for (; time < moment; time += StepSeconds) world.Step(StepSeconds);
            graphics->DrawFrame();
            cells.push_back({graphics->ReadPicture().ToPng(), fmt::format("{} {}", show, moment)});
        }
    }
    return DrawContactSheet(cells, request.cellSize, request.cellSize);
} catch (const Refusal& refusal) {
    return base::Fail("{}", refusal.what());
}

}  // namespace bake
