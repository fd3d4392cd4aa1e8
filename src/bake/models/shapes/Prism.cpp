/*
 * Draws an outline out along z with bevelled rims. The constructor limits the bevel and insets the
 * outline by it to get the face, which serves both as the core of Distance and as the caps of
 * Mesh. BoxSection and RoofSection build outlines to pass to it.
 */
#include "bake/models/shapes/Prism.h"

namespace bake {
namespace {

/// A bevel stops short of the middle, so that a face is left.
constexpr float WidestBevel = .98f;

}  // namespace

Prism::Prism(Outline section, float depth, float bevel)
    : outline(std::move(section)),
      face(outline),
      halfDepth(depth / 2.f),
      bevel(std::min(bevel, halfDepth * WidestBevel)) {
    // The face needs the limited bevel, which is set after it, so it starts as a copy and is
    // replaced here. A bare `bevel` would be the unlimited parameter.
    face = Outline(outline.Inset(this->bevel));
}

Outline Prism::BoxSection(const Vec2& size, float bevel) {
    const Vec2 half = size / 2.f;
    // A corner cut by this much of the bevel closes to a point on the face.
    const float cut = (2.f - std::numbers::sqrt2_v<float>)*bevel;
    const std::vector<Knot> right{
        {{half.x - cut, -half.y}}, {{half.x, cut - half.y}}, {{half.x, half.y - cut}}, {{half.x - cut, half.y}}};
    return Outline(Stroke{.curved = false, .symmetric = true}.Through(right));
}

Outline Prism::RoofSection(const Vec2& size, float thickness, int rows, float sag) {
    const auto slope = [&](int row, float lift) {
        const float share = static_cast<float>(row) / rows;
        // From the eaves at share 0 to the ridge at 1. Halfway up, the sag lowers the slope by sag
        // · size.y.
        return Knot{{size.x / 2.f * (1.f - share), size.y * (share - 4.f * sag * share * (1.f - share)) + lift}};
    };
    std::vector<Knot> right;
    // The underside, from ridge to eaves; without sag its two ends are enough. `rows` must be at
    // least 1.
    for (int row = rows; row >= 0; row -= sag == 0.f ? rows : 1) right.push_back(slope(row, 0.f));
    for (int row = 0; row < rows; ++row) {
        right.push_back(slope(row, thickness));
        // A row ends at .4 of the thickness and the next starts at the full one, which makes the
        // step between tiles. The last keeps it all up to the ridge.
        right.push_back(slope(row + 1, row + 1 < rows ? thickness * .4f : thickness));
    }
    return Outline(Stroke{.curved = false, .symmetric = true}.Through(right));
}

float Prism::Distance(const Vec3& point) const {
    // Measures to a core that is smaller by the bevel on all sides, then grows it back, which
    // rounds the edges that the mesh cuts flat.
    return Overlap(face.Distance(point), std::abs(point.z) - halfDepth + bevel) - bevel;
}

Surface Prism::Mesh() const {
    const auto ring = [&](float inset, float z) {
        std::vector<Vec3> points;
        for (const Vec2& point : outline.Inset(inset)) points.emplace_back(point, z);
        return points;
    };
    Surface surface = Loft(
        {ring(bevel, -halfDepth), ring(0.f, bevel - halfDepth), ring(0.f, halfDepth - bevel), ring(bevel, halfDepth)});
    Surface cap = face.Fill();
    for (const float z : {-halfDepth, halfDepth}) {
        cap.Flip();
        for (Surface::Vertex& vertex : cap.vertices) vertex.position.z = z;
        surface.Append(cap);
    }
    return surface;
}

}  // namespace bake
