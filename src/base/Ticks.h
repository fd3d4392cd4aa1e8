#pragma once

#include <chrono>
#include <cstdint>

namespace base {

/// A span of time in steps of 100 ns. An instant is the span since 0001-01-01 00:00 UTC.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline constexpr Ticks UnixEpoch{621'355'968'000'000'000};

constexpr std::int64_t UnixMilliseconds(Ticks instant) {
    return std::chrono::floor<std::chrono::milliseconds>(instant - UnixEpoch).count();
}

/// The machine's own clock. Game and server code read a clock that tests can set instead.
inline Ticks SystemUtcNow() {
    return UnixEpoch + std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace base
