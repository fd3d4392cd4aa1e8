/*
 * Collects the input of BuildNavMesh by walking the entity trees depth first, with all roots
 * adding to one NavGeometry.
 */
#include "engine/navigation/NavGeometry.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Colliders.h"
#include "engine/terrain/Terrain.h"

namespace engine {
namespace {

void GatherTree(const Entity& entity, NavGeometry& geometry) {
    // Leaving here skips the whole subtree, so a collider on an agent's child stays out as well.
    if (!entity.ActiveSelf() || entity.Get<NavAgent>() || entity.Get<NavObstacle>()) return;
    if (const auto* surface = entity.Get<NavSurface>()) geometry.starts = surface->starts;
    if (const auto* terrain = entity.Get<Terrain>()) {
        // There is room for one terrain: a later one in the walk replaces an earlier one, whereas
        // solids add up.
        geometry.ground = terrain->land->ground;
        geometry.groundPosition = entity.Position();
    }
    for (const auto& component : entity.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        // The terrain's own collider is left out because its ground is already taken as heights.
        if (!collider || !collider->Enabled() || collider->trigger || collider == entity.Get<TerrainCollider>())
            continue;
        std::ranges::copy(collider->Triangles(), std::back_inserter(geometry.solids));
    }
    for (const Entity* child : entity.Children()) GatherTree(*child, geometry);
}

}  // namespace

NavGeometry NavGeometry::Gather(std::span<Entity* const> roots) {
    NavGeometry geometry;
    for (const Entity* root : roots) GatherTree(*root, geometry);
    return geometry;
}

}  // namespace engine
