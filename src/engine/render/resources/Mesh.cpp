/*
 * Works out a mesh's bounds and normals from its lists and picks its level of detail. Each
 * remeasuring raises the version, by which holders of derived data can tell that it is stale.
 */
#include "engine/render/resources/Mesh.h"

namespace engine {

void Mesh::Changed() {
    bounds = {};
    for (const Vec3& position : positions) bounds.Include(position);
    ++version;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0.f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& corner = positions[indices[i]];
        // The cross product is as long as twice the triangle's area, so large triangles count for
        // more at a shared vertex.
        const Vec3 byArea = glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
        for (const std::uint32_t vertex : std::span(indices).subspan(i, 3)) normals[vertex] += byArea;
    }
    // A vertex that no triangle gives a direction has a zero sum, which cannot be normalized.
    for (Vec3& normal : normals) normal = SquaredLength(normal) > 0.f ? glm::normalize(normal) : Axis::Up;
    Changed();
}

int Mesh::LevelWithin(float error) const {
    // Needs `lods` sorted by error. With errors 0.1 and 0.5, an allowance of 0.2 gives level 1 and
    // one of 0.05 gives level 0.
    return static_cast<int>(std::ranges::upper_bound(lods, error, {}, &MeshLod::error) - lods.begin());
}

}  // namespace engine
