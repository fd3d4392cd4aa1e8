/*
 * Renders a square of the world from above into a texture. Draw places the camera over the area,
 * then changes the scene for the length of one render: flat ambient light, and unwanted renderers
 * moved to a layer the camera skips. MapScene makes these changes when constructed and undoes them
 * when destroyed, so other cameras find the scene as it was.
 */
#include "game/ui/hud/maps/MapCamera.h"

#include "engine/render/Environment.h"
#include "engine/render/RenderScene.h"
#include "engine/render/renderers/InstancedRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "game/world/atmosphere/WorldClock.h"

namespace game {
namespace {

using engine::Renderer;

constexpr int UnmappedLayer = 31;
/// What is drawn only nearer than this, such as grass, would be mere specks.
constexpr float SmallThingsDistance = 70.f;
/// A map can be read at any hour.
constexpr Color NightLight{.82f, .84f, .9f}, DayLight{.5f, .52f, .55f};

// Terrain passes at once. Anything else must be a mesh or instanced, and visible from 70 metres or
// more. A blended material counts as an effect unless it lies under a terrain, so see-through
// parts of the land stay on the map.
bool BelongsOnMap(const Renderer& renderer) {
    if (dynamic_cast<const engine::Terrain*>(&renderer)) return true;
    const bool solid = dynamic_cast<const engine::InstancedRenderer*>(&renderer) ||
                       dynamic_cast<const engine::MeshRenderer*>(&renderer);
    const bool ofTheLand = renderer.Owner().GetInParents<engine::Terrain>();
    const bool effect = !ofTheLand && renderer.material && renderer.material->blend != engine::Blend::Opaque;
    return solid && !effect && renderer.drawDistance >= SmallThingsDistance;
}

/// For as long as it lives, the scene is as a map shows it.
class MapScene {
public:
    MapScene() {
        const WorldClock* clock = WorldClock::Instance();
        engine::Environment::Current().ambient =
            engine::AmbientLight::Flat(Lerp(NightLight, DayLight, clock ? clock->Daylight() : 1.f));
        for (const Renderer* renderer : Service<engine::RenderScene>().renderers) {
            int& layer = renderer->Owner().layer;
            // Renderers on one entity share its layer. Skipping those already moved keeps 31 from
            // being stored as a usual layer, which the destructor would then put back last.
            if (layer != UnmappedLayer && !BelongsOnMap(*renderer))
                layers.emplace_back(&layer, std::exchange(layer, UnmappedLayer));
        }
    }
    // A copy would restore the scene a second time.
    MapScene(const MapScene&) = delete;

    ~MapScene() {
        engine::Environment::Current().ambient = ambient;
        for (const auto& [layer, usual] : layers) *layer = usual;
    }

private:
    // Initialised before the constructor's body runs, so it holds the light from before the
    // change.
    engine::AmbientLight ambient = engine::Environment::Current().ambient;
    std::vector<std::pair<int*, int>> layers;
};

}  // namespace

TIRVAST_COMPONENT(MapCamera);

void MapCamera::Draw(const MapArea& area, float altitude, std::shared_ptr<engine::RenderTexture> picture) const {
    Owner().SetPosition({area.center.x, altitude, area.center.y});
    camera->orthographicSize = area.size / 2.f;
    camera->layers = ~(engine::LayerMask{1} << UnmappedLayer);
    camera->target = std::move(picture);
    // Must be a named local: a temporary would undo its changes before Render.
    const MapScene scene;
    camera->Render();
}

}  // namespace game
