#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Tau = 2.f * Pi;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180.f);
}
constexpr float Degrees(float radians) {
    return radians * (180.f / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Blends numbers, vectors or colours, with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, held to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// 3u² − 2u³, with `u` held to 0..1.
constexpr float SmoothStep(float u) {
    u = Clamp01(u);
    return u * u * (3.f - 2.f * u);
}

/// From 0 to 1, overshooting a little before it settles.
constexpr float EaseOutBack(float u) {
    const float rest = u - 1.f;
    return 1.f + 2.70158f * rest * rest * rest + 1.70158f * rest * rest;
}

/// The share of the remaining way that an exponential ease at `rate` per second covers in `seconds`.
inline float EaseShare(float rate, float seconds) {
    return 1.f - std::exp(-rate * seconds);
}

inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

/// `value` wrapped into 0..length.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

/// The shortest turn between two angles in degrees, from -180 to 180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

/// One step of a critically damped spring that brings a number or vector to `target` in about `smoothSeconds`.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothSeconds, float seconds) {
    const float stiffness = 2.f / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const T offset = current - target;
    const T push = (velocity + offset * stiffness) * seconds;
    velocity = (velocity - push * stiffness) * decay;
    return target + (offset + push) * decay;
}

}  // namespace engine
