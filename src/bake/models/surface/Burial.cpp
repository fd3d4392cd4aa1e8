#include "bake/models/surface/Burial.h"

#include <algorithm>

namespace bake {
namespace {

/// In metres. Faces that lie in one plane must not bury each other.
constexpr float LeastDepth = .001f;
/// The share of its area that may be missing from a surface that counts as closed.
constexpr float LargestGap = .001f;

bool Closed(const Surface& surface) {
    Vec3 sum(0.f);
    for (const Surface::Triangle& triangle : surface.triangles) sum += surface.FaceNormal(triangle);
    return glm::length(sum) < LargestGap * surface.Area();
}

/// What is behind all the faces of a solid is convex, so it holds a triangle if it holds the corners.
bool BehindAllFaces(const Surface& solid, const Vec3& point) {
    return std::ranges::all_of(solid.triangles, [&](const Surface::Triangle& face) {
        const Vec3 normal = solid.FaceNormal(face);
        return glm::dot(normal, solid.vertices[face[0]].position - point) >= LeastDepth * glm::length(normal);
    });
}

}  // namespace

Surface Unburied(Surface surface, std::span<const Surface* const> covers) {
    for (const Surface* cover : covers) {
        const Bounds extent = cover->Extent();
        const auto inside = [&](std::uint32_t vertex) {
            const Vec3& point = surface.vertices[vertex].position;
            return point == glm::clamp(point, extent.min, extent.max) && BehindAllFaces(*cover, point);
        };
        const auto buried = [&](const Surface::Triangle& triangle) { return std::ranges::all_of(triangle, inside); };
        if (std::ranges::any_of(surface.triangles, buried) && Closed(*cover)) std::erase_if(surface.triangles, buried);
    }
    surface.DropUnusedVertices();
    return surface;
}

}  // namespace bake
