/*
 * Cuts a boulder out of space with flat planes. The constructor spreads the planes round an
 * ellipsoid by a seeded stream, Face finds the polygon left on one of them, and Mesh joins those
 * polygons. The planes and `reach` must be set before Mesh runs, and the extent is taken from its
 * result once.
 */
#include "bake/models/shapes/Rock.h"

#include "engine/math/RandomStream.h"

namespace bake {
namespace {

constexpr float GoldenAngle = 137.508f;
constexpr float Wobble = .3f;
constexpr float DeepestCut = .78f;

}  // namespace

Rock::Rock(const Vec3& radii, int faces, std::uint64_t seed) : reach(4.f * glm::length(radii)) {
    engine::RandomStream random(seed);
    const float firstYaw = random.Range(0.f, 360.f);
    for (int face = 0; face < faces; ++face) {
        // Heights run evenly from 1 to −1, so there must be at least two faces.
        const float height = 1.f - 2.f * face / (faces - 1);
        const Vec3 even = engine::DirectionOfYaw(firstYaw + GoldenAngle * face) * std::sqrt(1.f - height * height);
        const Vec3 normal =
            glm::normalize(even + engine::Axis::Up * height + random.InsideUnitSphere() * Wobble) / radii;
        // Dividing by the radii turns a plane that touches the unit sphere into one that touches
        // the ellipsoid. For radii (2,1,1) and the direction +x the length is .5, so the offset
        // lies between 1.56 and 2. The order of the draws is part of what a seed means.
        planes.push_back({glm::normalize(normal), random.Range(DeepestCut, 1.f) / glm::length(normal)});
    }
    extent = Mesh().Extent();
}

float Rock::Distance(const Vec3& point) const {
    float distance = -reach;
    for (const Plane& plane : planes) distance = std::max(distance, plane.Distance(point));
    return distance;
}

std::vector<Vec3> Rock::Face(const Plane& plane) const {
    const Quat facing = engine::FromToRotation(engine::Axis::Forward, plane.normal);
    std::vector<Vec3> corners;
    // Starts as a square on the plane, far wider than the rock, which the other planes then trim.
    for (const Vec3& corner : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, -1, 0)})
        corners.push_back(plane.normal * plane.offset + facing * corner * reach);

    for (const Plane& knife : planes) {
        // Compares addresses, so `plane` must be an element of `planes` and not a copy.
        if (&knife == &plane) continue;
        const std::vector<Vec3> whole = std::exchange(corners, {});
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const Vec3 &from = whole[i], &to = whole[(i + 1) % whole.size()];
            const float here = knife.Distance(from), there = knife.Distance(to);
            if (here <= 0.f) corners.push_back(from);
            // Where the edge passes through the knife: from −1 to 3, that is a quarter of the way.
            // A face cut off entirely ends up empty.
            if ((here <= 0.f) != (there <= 0.f)) corners.push_back(glm::mix(from, to, here / (here - there)));
        }
    }
    return corners;
}

Surface Rock::Mesh() const {
    Surface surface;
    // Each face finds its corners by itself; those that it shares are made exactly the same.
    const auto vertexAt = [&](const Vec3& corner) {
        for (std::uint32_t index = 0; index < surface.vertices.size(); ++index) {
            if (glm::distance(surface.vertices[index].position, corner) < reach * 1e-4f) return index;
        }
        return surface.Add({.position = corner});
    };
    for (const Plane& plane : planes) {
        const std::vector<Vec3> corners = Face(plane);
        // A fan is enough because each face is convex. Fewer than three corners add nothing.
        for (std::size_t i = 2; i < corners.size(); ++i)
            surface.triangles.push_back({vertexAt(corners[0]), vertexAt(corners[i - 1]), vertexAt(corners[i])});
    }
    return surface;
}

}  // namespace bake
