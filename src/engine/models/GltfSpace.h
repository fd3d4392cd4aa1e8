#pragma once

#include <glm/gtc/color_space.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rotations.h"

/// All that differs between glTF's conventions and ours. glTF is right-handed, so x is mirrored, which keeps a model
/// facing +z. Each conversion but that of colours is its own inverse.
namespace engine::GltfSpace {

inline Vec3 Mirrored(const Vec3& v) {
    return {-v.x, v.y, v.z};
}
inline Quat Mirrored(const Quat& q) {
    return {q.w, q.x, -q.y, -q.z};
}
inline Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose({}, NoRotation, {-1.f, 1.f, 1.f});
    return mirror * matrix * mirror;
}

/// A mirror turns triangles inside out.
inline std::vector<std::uint32_t> Rewound(std::vector<std::uint32_t> indices) {
    for (std::size_t i = 2; i < indices.size(); i += 3) std::swap(indices[i - 1], indices[i]);
    return indices;
}

inline Vec2 UpsideDown(const Vec2& uv) {
    return {uv.x, 1.f - uv.y};
}

inline Vec4 Linear(const Color& color) {
    return glm::clamp(glm::convertSRGBToLinear(color.Rgba()), 0.f, 1.f);
}
inline Color FromLinear(const Vec4& linear) {
    const Vec4 picked = glm::convertLinearToSRGB(linear, 2.4f);
    return {picked.r, picked.g, picked.b, picked.a};
}

}  // namespace engine::GltfSpace
