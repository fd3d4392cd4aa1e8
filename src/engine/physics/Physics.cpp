/*
 * Answers ray queries from the CollisionSpace service. Cast returns its hits in no order, so
 * RaycastAll sorts them by distance, and Raycast takes the front of that list, if there is one.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionSpace.h"
#include "engine/scene/World.h"

namespace engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float distance, const RayFilter& filter) {
    const std::vector<RayHit> hits = RaycastAll(ray, distance, filter);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> RaycastAll(const Ray& ray, float distance, const RayFilter& filter) {
    std::vector<RayHit> hits = Service<CollisionSpace>().Cast(ray, distance, filter);
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace engine::Physics
