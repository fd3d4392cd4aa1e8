/*
 * Makes a shape of changing depth by bending a round Lathe. The ovals' x radii form the lathe's
 * side line, and LevelAt blends the depth and the middle for a height. Mesh applies that change to
 * the finished vertices and Distance undoes it on the point; neither alters y, so both find the
 * same level.
 */
#include "bake/models/shapes/Lofted.h"

namespace bake {
namespace {

std::vector<Vec4> BottomUp(std::vector<Vec4> ovals) {
    std::ranges::sort(ovals, {}, [](const Vec4& oval) { return oval[0]; });
    return ovals;
}

std::vector<Vec2> SideLine(std::span<const Vec4> ovals) {
    std::vector<Vec2> line;
    for (const Vec4& oval : ovals) line.emplace_back(oval[1], oval[0]);
    return line;
}

float DepthOf(const Vec4& oval) {
    // An oval that has shrunk to a point or a line has no usable ratio and counts as round.
    return oval[1] > 0.f && oval[2] > 0.f ? oval[2] / oval[1] : 1.f;
}

}  // namespace

Lofted::Lofted(std::vector<Vec4> unsorted, float wall, const Lathe::Settings& settings)
    : ovals(BottomUp(std::move(unsorted))), round(Lathe::SectionOf(SideLine(ovals), wall), settings) {}

Lofted::Level Lofted::LevelAt(float y) const {
    // Needs two ovals or more. Stopping one short makes a height above the top use the last pair:
    // with ovals at 0, 1 and 3, both 2 and 5 use 1 and 3.
    const auto above = std::find_if(ovals.begin() + 1, ovals.end() - 1, [&](const Vec4& oval) { return oval[0] > y; });
    const Vec4 &low = above[-1], &high = *above;
    const float share = engine::InverseLerp(low[0], high[0], y);
    return {std::lerp(DepthOf(low), DepthOf(high), share), std::lerp(low[3], high[3], share)};
}

float Lofted::Distance(const Vec3& point) const {
    const auto [depth, middle] = LevelAt(point.y);
    // Squeezing stretches distances along z. At depth .5, a gap of 1 along z measures 2 in the
    // lathe, and the factor brings it back to 1.
    return round.Distance({point.x, point.y, (point.z - middle) / depth}) * std::min(depth, 1.f);
}

Bounds Lofted::Extent() const {
    Bounds extent;
    for (const Vec4& oval : ovals) {
        const Vec3 center(0.f, oval[0], oval[3]), reach(oval[1], 0.f, oval[2]);
        extent.Include(Bounds{center - reach, center + reach});
    }
    return extent;
}

Surface Lofted::Mesh() const {
    Surface surface = round.Mesh();
    for (Surface::Vertex& vertex : surface.vertices) {
        const auto [depth, middle] = LevelAt(vertex.position.y);
        vertex.position.z = vertex.position.z * depth + middle;
    }
    return surface;
}

}  // namespace bake
