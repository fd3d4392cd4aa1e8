/*
 * Draws lines through knots and handles the closed figures made from them. Stroke::Through yields
 * plain points, which the Outline constructor tidies and winds counter-clockwise; Inset, Fill and
 * the helpers for triangles rely on that winding. Fill first cuts the figure into triangles by
 * ClipEars and then improves them with TurnDiagonal, without adding points. Indices in the
 * triangles are therefore places in Points().
 */
#include "bake/models/shapes/Outline.h"

#include <map>
#include <numeric>

#include <glm/gtx/spline.hpp>

namespace bake {
namespace {

using engine::Normalized;

constexpr float SamePoint = 1e-6f;
// The furthest that Inset moves a point, in multiples of the distance asked for.
constexpr float LongestMitre = 2.5f;

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 LeftOf(const Vec2& direction) {
    return Normalized(Vec2(-direction.y, direction.x));
}

/// 1 for an equilateral triangle, 0 for a flat one and negative for a clockwise one.
float Plumpness(const Vec2& a, const Vec2& b, const Vec2& c) {
    using engine::SquaredLength;
    // The factor makes the best case 1: with sides of 1 the cross product is .866 and the squares
    // add up to 3, so 3.4641 · .866 / 3 = 1.
    return 3.4641f * Cross(b - a, c - a) / (SquaredLength(b - a) + SquaredLength(c - b) + SquaredLength(a - c));
}

// For a counter-clockwise triangle. Its border counts as inside, so a point that merely touches an
// ear blocks it.
bool Holds(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& point) {
    return Cross(b - a, point - a) >= 0.f && Cross(c - b, point - b) >= 0.f && Cross(a - c, point - c) >= 0.f;
}

/// Clips the ear with the shortest cut each time, which leaves few slivers.
std::vector<Surface::Triangle> ClipEars(const std::vector<Vec2>& points) {
    // The corners not yet clipped, as indices into `points`. Each pass removes one, so n points
    // give n − 2 triangles, and fewer than three give none.
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](std::size_t i) {
        return Surface::Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };

    std::vector<Surface::Triangle> triangles;
    while (left.size() >= 3) {
        std::size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < left.size(); ++i) {
            const auto [a, b, c] = earAt(i);
            const float cut = glm::distance(points[a], points[c]);
            // Flat and inward corners are no ears. The test for blocking comes last because it
            // visits all the remaining points.
            if (cut >= shortest || Plumpness(points[a], points[b], points[c]) < 1e-4f) continue;
            const bool blocked = std::ranges::any_of(left, [&](std::uint32_t other) {
                return other != a && other != b && other != c && Holds(points[a], points[b], points[c], points[other]);
            });
            if (!blocked) std::tie(best, shortest) = std::pair(i, cut);
        }
        // When no corner qualifies, `best` is still 0 and that corner goes, so the loop ends for
        // any input.
        triangles.push_back(earAt(best));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

/// Turns one diagonal whose two triangles get plumper by it; false when there is none.
bool TurnDiagonal(const std::vector<Vec2>& points, std::vector<Surface::Triangle>& triangles) {
    const auto plumpness = [&](auto a, auto b, auto c) { return Plumpness(points[a], points[b], points[c]); };
    // From a directed edge to its triangle and the corner opposite. Neighbours wound alike run
    // along their common edge in opposite directions, so looking up the reverse finds the other
    // triangle. An edge of the rim has no reverse and stays.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::pair<std::size_t, std::uint32_t>> across;
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        for (int edge = 0; edge < 3; ++edge) {
            const Surface::Triangle& triangle = triangles[index];
            const std::uint32_t a = triangle[edge], b = triangle[(edge + 1) % 3], c = triangle[(edge + 2) % 3];
            across[{a, b}] = {index, c};
            const auto neighbour = across.find({b, a});
            if (neighbour == across.end()) continue;
            const auto [other, d] = neighbour->second;
            const float now = std::min(plumpness(a, b, c), plumpness(b, a, d));
            // The worse triangle of each pair decides. With a (0,0), b (4,0), c (2,1) and d (2,−1)
            // it goes from .53 to .99. A turn that would leave the quadrilateral gives a clockwise
            // triangle, whose negative value rules it out. The margin stops rounding from turning
            // a diagonal back and forth.
            if (!(std::min(plumpness(a, d, c), plumpness(d, b, c)) > now + 1e-3f)) continue;
            triangles[index] = {a, d, c};
            triangles[other] = {d, b, c};
            // `across` no longer matches the triangles after a turn, so the caller starts afresh.
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Vec2> Stroke::Through(std::vector<Knot> knots) const {
    // Going backwards continues the line round the figure. A knot on x = 0 is its own mirror image
    // and is not doubled: (0,0), (1,1), (0,2) gains only (−1,1).
    for (std::size_t i = symmetric ? knots.size() : 0; i-- > 0;) {
        if (knots[i].at.x != 0.f) knots.push_back({knots[i].at * Vec2(-1.f, 1.f), knots[i].sharp});
    }
    const int count = static_cast<int>(knots.size());
    const auto knot = [&](int i) -> Knot {
        const int end = std::clamp(i, 0, count - 1);
        if (closed || i == end) return knots[(i + count) % count];
        // Past the end of a domed line stands the mirror image of the knot before that end, which
        // levels the tangent there. Other open lines repeat their end knot, and that step of no
        // length must add nothing to the heading.
        return domed && knots[end].at.x == 0.f ? Knot{knots[2 * end - i].at * Vec2(-1.f, 1.f)} : knots[end];
    };
    // A knot's own choice goes before the stroke's.
    const auto isSharp = [&](int i) { return knot(i).sharp.value_or(!curved); };

    std::vector<Vec2> points;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec2 from = knot(i).at, to = knot(i + 1).at;
        const auto tangent = [&](int at) {
            const Vec2 heading = Normalized(knot(at + 1).at - knot(at).at) + Normalized(knot(at).at - knot(at - 1).at);
            // At a corner the line sets off straight for the other knot. In a curve both
            // neighbouring stretches share a direction, scaled by the length of the present one.
            return isSharp(at) ? to - from : Normalized(heading) * glm::distance(from, to);
        };
        const int pieces = isSharp(i) && isSharp(i + 1) ? 1 : steps;
        // The end of a stretch is left to the next one to add. Four curved knots at 3 steps give
        // 12 points when closed; when open they give 9 and the last knot.
        for (int piece = 0; piece < pieces; ++piece)
            points.push_back(glm::hermite(from, tangent(i), to, tangent(i + 1), static_cast<float>(piece) / pieces));
    }
    if (!closed) points.push_back(knots.back().at);
    return points;
}

Outline::Outline(std::vector<Vec2> corners) : points(std::move(corners)) {
    const auto same = [](const Vec2& a, const Vec2& b) { return glm::distance(a, b) < SamePoint; };
    // An edge without length has no direction for LeftOf. Because of this and the reversal below,
    // the points may differ in number and order from those passed in.
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();

    float area = 0.f;
    // Twice the signed area, negative when clockwise.
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0.f) std::ranges::reverse(points);
}

Outline Outline::Ellipse(const Vec2& center, const Vec2& radii, int sides) {
    std::vector<Vec2> points;
    for (int side = 0; side < sides; ++side) {
        const float angle = engine::Tau * side / sides;
        points.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return Outline(std::move(points));
}

Bounds Outline::Extent(float halfDepth) const {
    Bounds bounds;
    for (const Vec2& point : points) bounds.Include(Bounds{Vec3(point, -halfDepth), Vec3(point, halfDepth)});
    return bounds;
}

float Outline::Distance(const Vec2& point) const {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    Vec2 from = points.back();
    for (const Vec2& to : points) {
        const Vec2 edge = to - from, offset = point - from;
        const float share = engine::Clamp01(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-12f));
        nearest = std::min(nearest, engine::SquaredLength(offset - edge * share));
        // Counts the edges that a ray towards +x crosses; an odd number means inside. Comparing
        // with > at both ends counts a corner on the ray's height once where the border passes
        // through it.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(edge, offset) > 0.f) == (edge.y > 0.f)) inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

std::vector<Vec2> Outline::Inset(float distance) const {
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = LeftOf(points[i] - points[(i + points.size() - 1) % points.size()]);
        const Vec2 inwards = Normalized(before + LeftOf(points[(i + 1) % points.size()] - points[i]));
        // The dot product is the cosine between the bisector and an edge's normal. At a square
        // corner it is .707, so the point moves 1.41 times the distance and both edges move by
        // exactly that distance.
        inset.push_back(points[i] + inwards * distance / std::max(glm::dot(inwards, before), 1.f / LongestMitre));
    }
    // Plain points, one for each of the outline's, even where some now coincide. An Outline would
    // merge those, and Prism::Mesh needs rings of equal size.
    return inset;
}

Surface Outline::Fill() const {
    Surface surface{.triangles = ClipEars(points)};
    while (TurnDiagonal(points, surface.triangles)) {
    }
    for (const Vec2& point : points) surface.Add({.position = Vec3(point, 0.f)});
    return surface;
}

std::vector<Vec2> LeftNormals(std::span<const Vec2> points) {
    std::vector<Vec2> normals;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first and last points have a step of zero length on one side, so the other step
        // alone must set the normal.
        const Vec2 before = points[i] - points[i > 0 ? i - 1 : i];
        const Vec2 after = points[std::min(i + 1, points.size() - 1)] - points[i];
        normals.push_back(Normalized(LeftOf(before) + LeftOf(after)));
    }
    return normals;
}

}  // namespace bake
