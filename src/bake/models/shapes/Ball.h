#pragma once

#include "bake/models/shapes/Shape.h"

namespace bake {

/// An ellipsoid round the origin.
class Ball final : public Shape {
public:
    Ball(const Vec3& radii, int sides) : radii(radii), sides(sides) {}

    float Distance(const Vec3& point) const override { return EllipseDistance(point, radii); }
    Bounds Extent() const override { return {-radii, radii}; }

    Surface Mesh() const override {
        const int bands = std::max(2, (sides + 1) / 2);
        Rings rings(bands + 1);
        for (int band = 0; band <= bands; ++band) {
            const float rise = engine::Pi * band / bands, radius = band % bands == 0 ? 0.f : std::sin(rise);
            // Each ring is half a step further round, so that the triangles are even.
            for (int side = 0; side < sides; ++side) {
                const Vec3 outwards = engine::DirectionOfYaw(360.f * (side + band / 2.f) / sides);
                rings[band].push_back(radii * (outwards * radius - engine::Axis::Up * std::cos(rise)));
            }
        }
        return Loft(rings);
    }

private:
    Vec3 radii;
    int sides;
};

}  // namespace bake
