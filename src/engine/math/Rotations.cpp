/*
 * Builds and compares rotations, in degrees on the outside and radians within. Directions too
 * short to normalize give a defined result instead of NaN. Quaternions passed in are expected to
 * have unit length.
 */
#include "engine/math/Rotations.h"

namespace engine {
namespace {

bool HasDirection(const Vec3& v) {
    // The length squared is compared, so the limit is a length of 0.00001.
    return SquaredLength(v) > 1e-10f;
}

}  // namespace

Quat Euler(const Vec3& degrees) {
    return glm::angleAxis(Radians(degrees.y), Axis::Up) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const Vec3 right = rotation * Axis::Right, up = rotation * Axis::Up, forward = rotation * Axis::Forward;
    const float level = glm::length(Flat(forward));
    // Lies between -90 and 90, so other angles may come back than went into Euler: (100, 0, 0)
    // returns as (80, 180, 180), the same rotation.
    const float pitch = Degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: all of it counts as yaw.
    const bool vertical = level < 1e-4f;
    // The right axis is always a quarter turn ahead of the heading and stays level when `forward`
    // has no heading left.
    const float yaw = vertical ? YawOf(right) - 90.f : YawOf(forward);
    // Pitch shortens both heights by the same factor, so their ratio still gives the roll.
    const float roll = vertical ? 0.f : Degrees(std::atan2(right.y, up.y));
    return {Repeat(pitch, 360.f), Repeat(yaw, 360.f), Repeat(roll, 360.f)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return HasDirection(axis) ? glm::angleAxis(Radians(degrees), glm::normalize(axis)) : NoRotation;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (!HasDirection(forward)) return NoRotation;
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // With `up` along the view there is no side to build on, so the shortest turn decides the
    // roll.
    if (!HasDirection(side)) return FromToRotation(Axis::Forward, z);
    const Vec3 x = glm::normalize(side);
    // The columns are the turned x, y and z axes. `z` and `x` are perpendicular unit vectors, so
    // their cross product needs no normalizing.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    return HasDirection(from) && HasDirection(to) ? Quat(glm::normalize(from), glm::normalize(to)) : NoRotation;
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    // Normalized again so that rounding errors do not build up over repeated calls.
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result is from 0 to 180.
    return Degrees(2.f * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float degrees) {
    const float whole = AngleBetween(from, to);
    // Returns the target itself on arrival, which also avoids dividing by zero for equal
    // rotations. With 90 degrees to go and 30 allowed, it covers a third; a negative step stays at
    // `from`.
    return whole <= degrees ? to : Slerp(from, to, degrees / whole);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling each rotated axis equals scaling before the rotation, without multiplying whole
    // matrices.
    return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
            Vec4(position, 1.f)};
}

}  // namespace engine
