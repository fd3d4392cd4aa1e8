#pragma once

#include <array>

#include "core/Random.h"
#include "core/world/WorldTime.h"

namespace core {

/// Picks the weather: alike on every device from a time slot's number, or as a seeded sequence of its own.
class WeatherSchedule {
public:
    using WeatherWeights = std::array<float, 6>;

    explicit WeatherSchedule(int seed) : random(static_cast<std::uint64_t>(seed)) {}

    /// How likely each weather is, in the order of `Weather`.
    static WeatherWeights Weights(DayPhase phase);
    static double Hash01(std::uint32_t seed);
    static Weather Pick(std::uint32_t seed, DayPhase phase);

    /// Any weather but the current one.
    Weather Next(Weather current, DayPhase phase);
    float NextDurationHours() { return 2 + 4 * static_cast<float>(random.Next()); }

private:
    Random random;
};

}  // namespace core
