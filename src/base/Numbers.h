#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace base {

/// Drops the fraction. What does not fit becomes the nearest value that does, and NaN becomes 0.
template <std::signed_integral To = int>
constexpr To Truncate(double value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<To>(value);
}

inline int FloorToInt(double value) {
    return Truncate(std::floor(value));
}

inline int CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

/// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
inline int RoundToInt(double value) {
    return Truncate(std::nearbyint(value));
}

/// Halves go away from zero: 2.5 gives 3.
inline int RoundHalfAway(double value) {
    return Truncate(std::round(value));
}

constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace base
