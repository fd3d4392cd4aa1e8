#pragma once

#include <limits>

#include "engine/math/Vectors.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    /// Holds nothing: joined with another, it gives that one.
    static Rect Empty() {
        return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * .5f; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    /// Of no size where they do not overlap.
    Rect Overlap(const Rect& o) const { return {glm::clamp(min, o.min, o.max), glm::clamp(max, o.min, o.max)}; }
    /// The smallest that holds both.
    Rect Joined(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool operator==(const Bounds&) const = default;
    bool Empty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * .5f; }

    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box that holds this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        if (Empty()) return {};
        const Vec3 center = TransformPoint(matrix, Center());
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        const Vec3 extents = reach * (Size() * .5f);
        return {center - extents, center + extents};
    }
};

}  // namespace engine
