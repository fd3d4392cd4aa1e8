#pragma once

#include <memory>

#include "bake/models/shapes/Shape.h"

namespace bake {

/// Ways to push a shape out of true.
struct Warp {
    /// The shares of its width and depth that are left at its top.
    Vec2 taper{1.f};
    /// Degrees by which its ends (`bend`, along y) and its sides (`cup`, along x) curl towards +z.
    float bend = 0.f, cup = 0.f;
    /// How far its surface wanders, and over what distance.
    float lumps = 0.f, lumpSize = 0.f;
    /// Its mesh has no edge longer than its size over this.
    int divisions = 0;

    bool Any() const { return taper != Vec2(1.f) || bend != 0.f || cup != 0.f || lumps != 0.f || divisions > 0; }
};

/// A shape under a warp that is measured against `frame`, so that several can share one.
class Warped final : public Shape {
public:
    Warped(std::shared_ptr<const Shape> shape, const Warp& warp, const Bounds& frame, int seed);

    float Distance(const Vec3& point) const override { return shape->Distance(Undo(point)); }
    float Along(const Vec3& point) const override { return shape->Along(Undo(point)); }
    Bounds Extent() const override { return extent; }
    Surface Mesh() const override;

private:
    Vec3 Apply(Vec3 point) const;
    Vec3 Undo(Vec3 point) const;
    Vec3 Narrowing(float height) const;
    Vec3 Wander(const Vec3& point) const;

    std::shared_ptr<const Shape> shape;
    Warp warp;
    Bounds frame, extent;
    float bendCurvature, cupCurvature, noiseOffset;
};

}  // namespace bake
