/*
 * Builds flat pictures from strips of columns, each strip one layer above the last. Ovals, fills
 * and lines only work out their columns and hand them to `Strip`, which adds the vertices,
 * triangles and colours. Pressing moves the ends of columns but never drops any, so a closed shape
 * keeps the triangles of the open one.
 */
#include "bake/models/face/Drawing.h"

#include "bake/models/shapes/Outline.h"

namespace bake {
namespace {

constexpr int WideColumns = 11, NarrowColumns = 7;
/// An oval smaller than this is drawn with the fewest triangles.
constexpr float SmallOval = .5f;

}  // namespace

std::vector<Vec2> Trace(const Profile& profile, float reach, int count) {
    std::vector<Vec2> points;
    for (int index = 0; index < count; ++index) {
        // The cosine crowds points where a circle is steepest: seven points with a reach of 1 lie
        // at 0, ±.5, ±.866 and ±1. `count` must be at least 2.
        const float x = -reach * std::cos(engine::Pi * index / (count - 1));
        points.emplace_back(x, profile(x));
    }
    return points;
}

void Drawing::Strip(std::span<const std::pair<Vec2, Vec2>> columns, int rows, const Ink& ink) {
    const auto first = static_cast<std::uint32_t>(surface.vertices.size());
    Bounds extent;
    for (const auto& [bottom, top] : columns) {
        for (int row = 0; row <= rows; ++row) {
            const Vec3 at(glm::mix(bottom, top, static_cast<float>(row) / rows), layers);
            extent.Include(at);
            // Vertices run up one column, then the next, so `before` is the same row in the
            // previous column. With two rows, vertex 4 has 1 before it and makes the triangles 0,
            // 3, 4 and 0, 4, 1. The first column and each bottom row have nothing to join. Columns
            // given from right to left would turn the triangles over.
            const std::uint32_t here = surface.Add({.position = at, .glow = ink.glow}), before = here - rows - 1;
            if (row == 0 || here - first <= static_cast<std::uint32_t>(rows)) continue;
            surface.triangles.push_back({before - 1, here - 1, here});
            surface.triangles.push_back({before - 1, here, before});
        }
    }
    for (Surface::Vertex& vertex : std::span(surface.vertices).subspan(first))
        vertex.color =
            engine::Lerp(ink.bottom, ink.top, engine::InverseLerp(extent.min.y, extent.max.y, vertex.position.y));
    ++layers;
}

void Drawing::Oval(const Vec2& center, const Vec2& radii, const Ink& ink, const Opening& opening) {
    // Goes by the radii before pressing, so the opening can't change the count: 12 triangles if
    // small, 40 if not.
    const bool small = radii.y < SmallOval;
    std::vector<std::pair<Vec2, Vec2>> columns;
    for (const Vec2& rim : Trace(Circle, 1.f, small ? NarrowColumns : WideColumns)) {
        // `std::clamp` needs its bounds in order, so crossed lids count as closed.
        const float x = center.x + rim.x * radii.x, lower = opening.lower(x), upper = std::max(lower, opening.upper(x));
        columns.emplace_back(Vec2(x, std::clamp(center.y - rim.y * radii.y, lower, upper)),
                             Vec2(x, std::clamp(center.y + rim.y * radii.y, lower, upper)));
    }
    Strip(columns, small ? 1 : 2, ink);
}

void Drawing::Fill(const Opening& opening, float reach, const Ink& ink) {
    std::vector<std::pair<Vec2, Vec2>> columns;
    for (const Vec2& bottom : Trace(opening.lower, reach, WideColumns))
        columns.emplace_back(bottom, Vec2(bottom.x, std::max(bottom.y, opening.upper(bottom.x))));
    Strip(columns, 2, ink);
}

void Drawing::Line(std::span<const Vec2> points, const Profile& width, const Ink& ink) {
    const std::vector<Vec2> normals = LeftNormals(points);
    std::vector<std::pair<Vec2, Vec2>> columns;
    for (std::size_t index = 0; index < points.size(); ++index) {
        // The share counts points, not distance, so unevenly spaced points stretch the width
        // profile. Two points are the least that work.
        const Vec2 half =
            normals[index] * width(static_cast<float>(index) / static_cast<float>(points.size() - 1)) / 2.f;
        columns.emplace_back(points[index] - half, points[index] + half);
    }
    Strip(columns, 1, ink);
}

}  // namespace bake
