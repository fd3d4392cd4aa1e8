#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vectors.h"

namespace engine {

using Quat = glm::quat;

inline constexpr Quat NoRotation{1.f, 0.f, 0.f, 0.f};

/// Degrees, applied z first, then x, then y. Positive x pitches down; positive y turns from +z towards +x.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

/// The angles that `Euler` turns into `rotation`, each from 0 to 360.
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns +z to `forward`; no rotation when that has no direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);

/// The shortest turn from one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);

/// Along the shortest way, with `t` held to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

float AngleBetween(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float degrees);

/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
