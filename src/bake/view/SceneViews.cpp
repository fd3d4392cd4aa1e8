/*
 * Runs a baked scene in an offscreen window and photographs it from the places asked for. One
 * Viewer builds the scene, applies the changes and then serves every picture with the same world
 * and camera, so time runs on and camera settings carry over from one picture to the next. Each
 * From method only places the camera; Take runs the world, draws and captions the picture.
 */
#include "bake/view/SceneViews.h"

#include "bake/oven/Refusal.h"
#include "bake/oven/Yaml.h"
#include "bake/sprites/ContactSheet.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/canvas/Canvas.h"

namespace bake {
namespace {

using engine::Entity;
using engine::Vec3;

/// The field camera as a game begins.
constexpr float PlayerYaw = 45.f, PlayerDistance = 14.f, PlayerFieldOfView = 40.f;
constexpr float MapAltitude = 300.f;
constexpr engine::Color WalkableTint{1.f, 1.f, 1.f, .3f};
constexpr float StepSeconds = 1.f / 30.f;

/// The field camera looks down more steeply the further back it stands.
float PlayerPitch(float distance) {
    // From 15 degrees at 3.5 to 50 at 34, with the root making it steepen soonest close up. The
    // default distance of 14 gives about 35.5.
    return std::lerp(15.f, 50.f, std::sqrt(engine::InverseLerp(3.5f, 34.f, distance)));
}

void Change(const std::string& change) {
    // The first equals sign divides, so the value may hold others, and dots too.
    // "Lamp.Light.range=5" names the entity, the component and the field.
    const std::size_t equals = change.find('=');
    const auto names = base::Split(std::string_view(change).substr(0, equals), '.');
    if (equals == change.npos || names.size() != 3) throw Refusal(change + ": expected Entity.Component.field=value");

    if (const Entity* entity = engine::World::Current().Find(names[0], engine::Search::All)) {
        for (const auto& component : entity->Components()) {
            if (component->Type().name != names[1]) continue;
            // All fields are written out, one is replaced and all are read back, so a change
            // passes through the component's own reading of its fields.
            engine::Value fields = engine::WriteFields(*component);
            fields.Set(names[2], OrRefuse(ParseYaml(change.substr(equals + 1), change)));
            return OrRefuse(engine::ReadFields(fields, *component));
        }
    }
    // Reached when the entity is missing and also when it lacks the component.
    throw Refusal(fmt::format("{}: there is no \"{}\" with a {}", change, names[0], names[1]));
}

Entity& ShowWalkable() {
    const auto mesh = std::make_shared<engine::Mesh>();
    for (const Vec3& corner : engine::Navigation::Triangles()) {
        // Taken before the corner is added, so it is that corner's own place. Corners are not
        // shared: every three in a row make a triangle.
        mesh->indices.push_back(mesh->positions.size());
        mesh->positions.push_back(corner);
    }
    mesh->Changed();
    const auto material = engine::Material::Create("Unlit", engine::Blend::Alpha);
    material->Set(engine::Property::BaseColor, WalkableTint);
    // Lets the tint show through whatever stands above the ground.
    material->depthTest = false;
    Entity& entity = Entity::Create("Walkable");
    entity.Add<engine::MeshRenderer>(mesh, material);
    return entity;
}

/// A scene that is running, with a camera of its own in it.
class Viewer {
public:
    explicit Viewer(const ViewRequest& request) : request(request) {
        // Set before the scene is built, so that a save goes to the temporary folder and not to
        // the player's own.
        engine::Platform::Current().dataFolder = saves.Path();
        engine::TreeBuilder builder;
        builder.Build(*OrRefuse(engine::Assets::Load<engine::SceneFile>(request.scene)));
        OrRefuse(builder.Wire());
        // After wiring and before the release, so that the entities already carry the changes when
        // they are let go.
        for (const std::string& change : request.changes) Change(change);
        Entity::Release(builder.Roots());
        // Runs before the viewer's own camera exists, so that one stays enabled.
        for (engine::Camera* other : world.FindAll<engine::Camera>()) other->SetEnabled(false);
        camera = Entity::Create("Viewer").Add<engine::Camera>();
        camera->fieldOfView = PlayerFieldOfView;
    }

    SheetCell FromSpot(const std::vector<float>& spot) {
        // A spot needs at least two numbers; yaw and distance fall back to the player's.
        Vec3 feet(spot[0], 0.f, spot[1]);
        if (const auto* terrain = engine::Terrain::Active()) feet.y = terrain->HeightAt(feet);
        // Where the scene has such an entity, it is moved to the spot and becomes the focus;
        // otherwise there is none.
        camera->focus = world.Find("Tamer");
        if (camera->focus) camera->focus->SetPosition(feet);

        const float yaw = spot.size() > 2 ? spot[2] : PlayerYaw, distance = spot.size() > 3 ? spot[3] : PlayerDistance;
        Entity& eye = camera->Owner();
        eye.SetRotation(engine::Euler(PlayerPitch(distance), yaw, 0.f));
        // Stepping back along the view keeps the feet in the middle, so the rotation has to be set
        // before this.
        eye.SetPosition(feet - eye.Forward() * distance);
        return Take(spot);
    }

    SheetCell FromEye(const std::vector<float>& look) {
        // An earlier spot may have left a focus. `look` must hold six numbers.
        camera->focus = nullptr;
        camera->Owner().SetPosition({look[0], look[1], look[2]});
        camera->Owner().LookAt({look[3], look[4], look[5]});
        return Take(look);
    }

    SheetCell FromAbove(const std::vector<float>& map) {
        // Neither this nor the fog and shadows are set back, so maps have to come after the spots
        // and looks.
        camera->orthographic = true;
        camera->orthographicSize = map[2] / 2.f;
        camera->fog = camera->shadows = false;
        camera->Owner().SetPosition({map[0], MapAltitude, map[1]});
        camera->Owner().SetRotation(engine::Euler(90.f, 0.f, 0.f));
        // Lasts just longer than Take runs the world. At the default half second that is about .57
        // against .53, so the tint is gone before the next map is drawn and tints do not pile up.
        ShowWalkable().DestroyAfter(request.seconds + 2.f * StepSeconds);
        return Take(map);
    }

private:
    SheetCell Take(const std::vector<float>& place) {
        // Takes at least one step, even when `seconds` is 0.
        for (float time = 0.f; time <= request.seconds; time += StepSeconds) world.Step(StepSeconds);
        // After the run, so that canvases which appeared during it are hidden too.
        for (engine::Canvas* canvas : world.FindAll<engine::Canvas>()) canvas->SetEnabled(false);
        engine::Graphics& graphics = *engine::Graphics::Current();
        // The counts of a frame take in whatever was drawn since the last, such as the minimap's picture.
        graphics.DrawFrame();
        graphics.DrawFrame();
        const engine::DrawCounters cost = graphics.Counters();
        const std::string caption =
            fmt::format("{}: {} triangles, {} draws", fmt::join(place, ", "), cost.triangles, cost.draws);
        fmt::print("{}\n", caption);
        return {graphics.ReadPicture().ToPng(), caption};
    }

    const ViewRequest& request;
    /// A scene with a player in it keeps a save.
    base::TemporaryFolder saves;
    // Declared after `saves`, so the world ends while its folder still exists.
    engine::World world;
    engine::Ref<engine::Camera> camera;
};

}  // namespace

base::Result<Picture> DrawSceneViews(const ViewRequest& request) try {
    // Levels of detail go by pixels, so the counts are true only at the size that the game is played at.
    const engine::Resolution size{1280, 720};
    const auto window = OrRefuse(engine::Window::Open({.size = size, .offscreen = true}));
    const auto graphics = OrRefuse(engine::Graphics::Create());
    // Needs the window and graphics above, and goes before them at the end.
    Viewer viewer(request);

    std::vector<SheetCell> cells;
    for (const auto& spot : request.spots) cells.push_back(viewer.FromSpot(spot));
    for (const auto& look : request.looks) cells.push_back(viewer.FromEye(look));
    for (const auto& map : request.maps) cells.push_back(viewer.FromAbove(map));
    // With nothing asked for, the sheet shows the player's view at the origin.
    if (cells.empty()) cells.push_back(viewer.FromSpot({0.f, 0.f}));
    // Keeps the window's shape: a width of 800 gives a height of 450.
    return DrawContactSheet(cells, request.width, request.width * size.height / size.width);
} catch (const Refusal& refusal) {
    return base::Fail("{}", refusal.what());
}

}  // namespace bake
