#pragma once

#include "bake/models/shapes/Outline.h"
#include "bake/models/shapes/Shape.h"

namespace bake {

/// An outline in x and y, drawn out along z to both sides, with bevelled faces.
class Prism final : public Shape {
public:
    Prism(Outline outline, float depth, float bevel);

    /// Round the origin, with all twelve edges bevelled.
    static Outline BoxSection(const Vec2& size, float bevel);

    /// Two slopes of overlapping rows of tiles that rise from y = 0 to a ridge at x = 0, hollowed by `sag`.
    static Outline RoofSection(const Vec2& size, float thickness, int rows, float sag);

    float Distance(const Vec3& point) const override;
    Bounds Extent() const override { return outline.Extent(halfDepth); }
    Surface Mesh() const override;

private:
    Outline outline, face;
    float halfDepth, bevel;
};

}  // namespace bake
