#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// A point that a line is drawn through, as a corner or in a curve.
struct Knot {
    Vec2 at{};
    std::optional<bool> sharp{};
};

/// How knots become a line.
struct Stroke {
    bool curved = true;
    bool closed = true;
    /// The knots are the right half, and the left is their mirror image.
    bool symmetric = false;
    /// Straight pieces from one knot to the next, where the line curves.
    int steps = 3;
    /// An open line meets x = 0 at a right angle.
    bool domed = false;

    std::vector<Vec2> Through(std::vector<Knot> knots) const;
};

/// A closed flat figure that does not cross itself, counter-clockwise.
class Outline {
public:
    explicit Outline(std::vector<Vec2> points);
    static Outline Ellipse(const Vec2& center, const Vec2& radii, int sides);

    const std::vector<Vec2>& Points() const { return points; }
    /// Between z = −halfDepth and z = halfDepth.
    Bounds Extent(float halfDepth) const;
    /// Negative inside.
    float Distance(const Vec2& point) const;
    /// Each point moved inwards, so that each edge moves by `distance`.
    std::vector<Vec2> Inset(float distance) const;
    /// Triangles at z = 0 that face +z, whose vertices are the points in their order.
    Surface Fill() const;

private:
    std::vector<Vec2> points;
};

/// The unit direction at right angles to the left of the line through `points` at each of them.
std::vector<Vec2> LeftNormals(std::span<const Vec2> points);

}  // namespace bake
