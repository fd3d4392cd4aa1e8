#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Unlit geometry that is built anew for each picture: particles, lines, text and the interface.
struct Triangles {
    struct Vertex {
        Vec3 position{};
        Vec2 uv{};
        Color color;
        /// For a shader of one's own, which reads it as `aExtra`.
        Vec4 extra{};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Bottom left, top left, top right, bottom right, as seen from its front.
    void AddQuad(const std::array<Vertex, 4>& corners) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// The whole texture on a quad that reaches `right` and `up` from its centre.
    void AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color) {
        AddQuad({{{center - right - up, {0.f, 0.f}, color},
                  {center - right + up, {0.f, 1.f}, color},
                  {center + right + up, {1.f, 1.f}, color},
                  {center + right - up, {1.f, 0.f}, color}}});
    }

    void Append(const Triangles& other) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    }

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine
