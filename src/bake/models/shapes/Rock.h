#pragma once

#include "bake/models/shapes/Shape.h"

namespace bake {

/// A chiselled boulder round the origin: what is left of an ellipsoid's box once chance has cut flat faces from it.
class Rock final : public Shape {
public:
    Rock(const Vec3& radii, int faces, std::uint64_t seed);

    float Distance(const Vec3& point) const override;
    Bounds Extent() const override { return extent; }
    Surface Mesh() const override;

private:
    struct Plane {
        Vec3 normal;
        float offset;

        float Distance(const Vec3& point) const { return glm::dot(normal, point) - offset; }
    };

    std::vector<Vec3> Face(const Plane& plane) const;

    std::vector<Plane> planes;
    float reach;
    Bounds extent;
};

}  // namespace bake
