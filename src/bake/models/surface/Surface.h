#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rotations.h"

namespace bake {

using engine::Bounds;
using engine::Color;
using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// The four bones that move a vertex most.
struct Skin {
    std::array<std::uint16_t, 4> bones{};
    Vec4 weights{1.f, 0.f, 0.f, 0.f};

    /// From one weight for each bone of the skeleton.
    static Skin Strongest(std::span<const float> weightOfBone);
    /// At a point of a triangle, from the share that each corner has in it.
    static Skin Between(const std::array<Skin, 3>& corners, const Vec3& shares);
};

/// Triangles on their way to a model. The front of one is where (b − a) × (c − a) points.
struct Surface {
    struct Vertex {
        Vec3 position{};
        Vec3 normal{};
        Vec2 uv{};
        Color color;
        float glow = 0.f;
        Skin skin;
    };
    using Triangle = std::array<std::uint32_t, 3>;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    std::uint32_t Add(const Vertex& vertex);
    void Append(const Surface& other);
    void Transform(const Mat4& matrix);
    void Flip();
    void DropUnusedVertices();

    /// As long as twice the triangle's area.
    Vec3 FaceNormal(const Triangle& triangle) const;
    float Area() const;
    Bounds Extent() const;

    /// Splits each edge for which `where` gives a share of the way from its first end to its second. Returns, for each
    /// triangle that there is afterwards, the one that it came from.
    using EdgeSplit = std::function<std::optional<float>(std::uint32_t from, std::uint32_t to)>;
    std::vector<std::uint32_t> SplitEdges(const EdgeSplit& where);
    void SplitEdgesLongerThan(float length);

    /// Joins loose triangles into a closed solid that faces outwards.
    void Weld();
    /// Smooth normals, but for edges that turn by more than `creaseDegrees`.
    void Shade(float creaseDegrees);
};

}  // namespace bake
