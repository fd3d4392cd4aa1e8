/*
 * Joins neighbouring cross-sections with two triangles for each side. Vertices lie ring after
 * ring, so adding `sides` to an index gives the same point on the next ring.
 */
#include "bake/models/shapes/Shape.h"

namespace bake {

Surface Loft(const Rings& rings) {
    Surface surface;
    for (const auto& ring : rings) {
        for (const Vec3& point : ring) surface.Add({.position = point});
    }
    const auto sides = static_cast<std::uint32_t>(rings.front().size());
    // Stops before the last ring: three rings of 4 give two bands and 16 triangles.
    for (std::uint32_t first = 0; first + sides < surface.vertices.size(); first += sides) {
        for (std::uint32_t side = 0; side < sides; ++side) {
            const std::uint32_t here = first + side, next = first + (side + 1) % sides;
            surface.triangles.push_back({here, next, here + sides});
            surface.triangles.push_back({next, next + sides, here + sides});
        }
    }
    return surface;
}

}  // namespace bake
