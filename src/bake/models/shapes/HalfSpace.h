#pragma once

#include "bake/models/shapes/Shape.h"

namespace bake {

/// All that lies beyond the origin in one direction. Its border may zigzag round that direction, as fur does.
class HalfSpace final : public Shape {
public:
    /// `zigzag` is the number of points and their height.
    HalfSpace(const Vec3& direction, const Vec2& zigzag)
        : toUpright(engine::FromToRotation(direction, engine::Axis::Up)), zigzag(zigzag) {}

    float Distance(const Vec3& point) const override {
        const Vec3 upright = toUpright * point;
        const float tooth = std::abs(engine::Repeat(engine::YawOf(upright) / 360.f * zigzag.x, 1.f) - .5f) * 2.f;
        return (.5f - tooth) * zigzag.y - upright.y;
    }
    Bounds Extent() const override { return {Vec3(-Far), Vec3(Far)}; }

private:
    static constexpr float Far = 1000.f;

    Quat toUpright;
    Vec2 zigzag;
};

}  // namespace bake
