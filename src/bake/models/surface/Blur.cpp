/*
 * Gathers weighted triangle means at each position, then blends them into the values; reading
 * finishes before writing starts, so triangle order doesn't steer the result.
 */
#include "bake/models/surface/Blur.h"

#include <map>

namespace bake {

std::vector<Vec3> Blur(const Surface& surface, std::vector<Vec3> values, float share) {
    // Keyed by position, so that copies of a vertex share one sum.
    std::map<std::array<float, 3>, Vec4> sums;
    const auto sumAt = [&](std::size_t vertex) -> Vec4& {
        const Vec3& at = surface.vertices[vertex].position;
        return sums[{at.x, at.y, at.z}];
    };
    for (const Surface::Triangle& triangle : surface.triangles) {
        const Vec3 mean = (values[triangle[0]] + values[triangle[1]] + values[triangle[2]]) / 3.f;
        // Four times the area counts only twice as much.
        const float weight = std::sqrt(glm::length(surface.FaceNormal(triangle)));
        for (const std::uint32_t corner : triangle) sumAt(corner) += Vec4(mean, 1.f) * weight;
    }
    for (std::size_t vertex = 0; vertex < values.size(); ++vertex) {
        const Vec4 sum = sumAt(vertex);
        if (sum.w > 0.f) values[vertex] = glm::mix(values[vertex], Vec3(sum) / sum.w, share);
    }
    return values;
}

}  // namespace bake
