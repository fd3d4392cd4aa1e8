#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// A solid in its own frame. Every one can be clay in a sculpture, a region of paint, or a mesh by itself.
class Shape {
public:
    virtual ~Shape() = default;

    /// About how far the surface is; negative inside.
    virtual float Distance(const Vec3& point) const = 0;
    virtual Bounds Extent() const = 0;
    /// Loose triangles, all wound alike, without normals. Empty for a shape that is only a region.
    virtual Surface Mesh() const { return {}; }

    /// Where a gradient stands at `point`: 0 at the bottom, 1 at the top.
    virtual float Along(const Vec3& point) const {
        const Bounds extent = Extent();
        return engine::InverseLerp(extent.min.y, extent.max.y, point.y);
    }
};

/// The same number of points round each of a row of cross-sections.
using Rings = std::vector<std::vector<Vec3>>;

/// The skin from each ring to the next. Rings that run counter-clockwise about the way they advance face outwards.
Surface Loft(const Rings& rings);

/// The distance from an ellipse or ellipsoid, exact on its surface and its axes.
template <int N>
float EllipseDistance(const engine::Vec<N>& point, const engine::Vec<N>& radii) {
    const float scaled = glm::length(point / radii), slope = glm::length(point / (radii * radii));
    return slope > 0.f ? scaled * (scaled - 1.f) / slope : -std::min(radii.x, radii.y);
}

/// The distance from where two solids overlap, from the distances of both.
inline float Overlap(float a, float b) {
    return std::min(std::max(a, b), 0.f) + glm::length(glm::max(Vec2(a, b), 0.f));
}

}  // namespace bake
