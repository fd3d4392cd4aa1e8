#pragma once

#include "bake/models/shapes/Outline.h"
#include "bake/models/shapes/Shape.h"

namespace bake {

/// A leaf, ear, wing or fin: an outline in x and y, blown up like a cushion.
class Sheet final : public Shape {
public:
    Sheet(Outline outline, float thickness);

    float Distance(const Vec3& point) const override;
    Bounds Extent() const override { return outline.Extent(halfThickness); }
    Surface Mesh() const override;

private:
    Outline outline;
    /// Flat, with vertices along its spine besides those of the outline.
    Surface front;
    float halfThickness;
    float widest = 1e-5f;
};

/// The part of a sheet that is further than `border` from its rim: on its front (`side` 1), back (−1) or both (0).
class Inlay final : public Shape {
public:
    Inlay(Outline outline, float thickness, float border, float side)
        : outline(std::move(outline)), thickness(thickness), border(border), side(side) {}

    float Distance(const Vec3& point) const override {
        const float within = std::max(outline.Distance(point) + border, std::abs(point.z) - thickness);
        return side == 0.f ? within : std::max(within, -side * point.z);
    }
    Bounds Extent() const override { return outline.Extent(thickness); }

private:
    Outline outline;
    float thickness, border, side;
};

}  // namespace bake
