#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalars.h"

namespace engine {

/// Space is left-handed: x right, y up, z forward. On the screen y is up too. glm leaves a vector that is declared
/// without braces unset.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1.f, 0.f, 0.f};
inline constexpr Vec3 Up{0.f, 1.f, 0.f};
inline constexpr Vec3 Forward{0.f, 0.f, 1.f};
}  // namespace Axis

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float SquaredLength(const Vec<N>& v) {
    return glm::dot(v, v);
}

/// Zero for a vector too short to have a direction.
template <int N>
Vec<N> Normalized(const Vec<N>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec<N>(0.f);
}

template <int N>
Vec<N> ClampLength(const Vec<N>& v, float longest) {
    const float length = glm::length(v);
    return length > longest && length > 0.f ? v * (longest / length) : v;
}

template <int N>
Vec<N> MoveTowards(const Vec<N>& from, const Vec<N>& to, float step) {
    return glm::distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

template <int N>
bool IsFinite(const Vec<N>& v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

/// The vector without its height.
inline Vec3 Flat(const Vec3& v) {
    return {v.x, 0.f, v.z};
}
inline float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Flat(a - b));
}

/// Compass angles are degrees from +z towards +x.
inline Vec3 DirectionOfYaw(float yaw) {
    return {std::sin(Radians(yaw)), 0.f, std::cos(Radians(yaw))};
}
inline float YawOf(const Vec3& direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

/// Degrees from 0 to 180; 0 when either has no direction.
inline float AngleBetween(const Vec3& a, const Vec3& b) {
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

inline float LargestScale(const Mat4& matrix) {
    return std::sqrt(std::max({SquaredLength(matrix[0]), SquaredLength(matrix[1]), SquaredLength(matrix[2])}));
}

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1.f);
}

}  // namespace engine
