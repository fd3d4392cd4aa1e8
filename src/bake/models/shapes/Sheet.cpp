/*
 * Puffs a flat outline up into a cushion. The constructor fills the outline, adds inner vertices
 * and records how deep the deepest lies; Mesh raises those vertices by their depth and mirrors the
 * result, while Distance uses a simpler profile.
 */
#include "bake/models/shapes/Sheet.h"

namespace bake {

Sheet::Sheet(Outline figure, float thickness)
    : outline(std::move(figure)), front(outline.Fill()), halfThickness(thickness / 2.f) {
    const std::size_t rim = outline.Points().size();
    // A triangle has no inner edge to split, so it gets a vertex in its middle.
    if (rim == 3) {
        const Vec3 middle =
            (front.vertices[0].position + front.vertices[1].position + front.vertices[2].position) / 3.f;
        front.Add({.position = middle});
        front.triangles = {{0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    } else {
        front.SplitEdges([&](std::uint32_t from, std::uint32_t to) {
            // Neighbours on the rim differ by 1, or by rim − 1 where it closes. Those edges stay
            // whole.
            return to - from == 1 || to - from == rim - 1 ? std::nullopt : std::optional(.5f);
        });
    }
    for (const Surface::Vertex& vertex : front.vertices) widest = std::max(widest, -outline.Distance(vertex.position));
}

float Sheet::Distance(const Vec3& point) const {
    // Clay cannot hold a knife's edge, so the rim is rounder here than in the mesh.
    const float rim = std::min(widest, 2.f * halfThickness);
    // Deeper than `rim` the first coordinate is 0, which leaves a flat slab.
    return EllipseDistance(Vec2(std::max(outline.Distance(point) + rim, 0.f), point.z), Vec2(rim, halfThickness));
}

Surface Sheet::Mesh() const {
    Surface surface = front;
    for (std::size_t i = outline.Points().size(); i < surface.vertices.size(); ++i) {
        Vec3& position = surface.vertices[i].position;
        // At half the greatest depth this is .5, and the height .87 of the full. The lower limit
        // keeps inner vertices off the plane of the rim, where front and back meet.
        const float outwards = 1.f - std::clamp(-outline.Distance(position) / widest, .01f, 1.f);
        position.z = halfThickness * std::sqrt(1.f - outwards * outwards);
    }
    Surface back = surface;
    back.Transform(engine::Compose({}, engine::NoRotation, {1.f, 1.f, -1.f}));
    surface.Append(back);
    return surface;
}

}  // namespace bake
