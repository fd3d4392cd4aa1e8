#pragma once

#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Entity.h"

namespace engine {

/// The layer for colliders that rays pass through unless they ask for it.
inline constexpr int IgnoreRaysLayer = 2;

/// Which colliders a ray can hit.
struct RayFilter {
    LayerMask layers = ~(LayerMask{1} << IgnoreRaysLayer);
    bool triggers = false;
};

struct RayHit {
    Collider* collider;
    Vec3 point;
    float distance;
};

/// Rays against the world's colliders, where they are at this moment. A ray does not hit a solid that it starts in.
namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, float distance, const RayFilter& filter = {});

/// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float distance, const RayFilter& filter = {});

}  // namespace Physics
}  // namespace engine
