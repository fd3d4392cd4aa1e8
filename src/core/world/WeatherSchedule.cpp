/*
 * Draws a weather from the weights of a day phase. `Pick` hashes its seed and so repeats itself,
 * while `Next` advances the object's own generator, which `NextDurationHours` shares, so the order
 * of calls matters.
 */
#include "core/world/WeatherSchedule.h"

#include <numeric>

namespace core {
namespace {

Weather WeightedPick(const WeatherSchedule::WeatherWeights& weights, double uniform) {
    // At night the weights add up to 99, so 0.5 starts at 49.5; taking off 48 leaves 1.5, and 22
    // more goes below 0, which picks Cloudy.
    double rest = uniform * std::accumulate(weights.begin(), weights.end(), 0.f);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        rest -= weights[i];
        if (weights[i] > 0 && rest <= 0) return static_cast<Weather>(i);
    }
    return Weather::Clear;
}

}  // namespace

WeatherSchedule::WeatherWeights WeatherSchedule::Weights(DayPhase phase) {
    switch (phase) {
        case DayPhase::Night: return {48, 22, 14, 5, 6, 4};
        case DayPhase::Dawn: return {40, 22, 14, 5, 22, 13};
        case DayPhase::Morning: return {40, 22, 14, 5, 12, 16};
        case DayPhase::Dusk: return {40, 22, 14, 5, 6, 6};
        default: return {40, 22, 14, 5, 6, 13};
    }
}

double WeatherSchedule::Hash01(std::uint32_t seed) {
    std::uint32_t x = seed * 0x9E3779B1u;
    x = (x ^ (x >> 16)) * 0x7FEB352Du;
    x = (x ^ (x >> 15)) * 0x846CA68Bu;
    // Keeps 24 bits and divides by 2^24, so the result is below 1.
    return ((x ^ (x >> 16)) & 0xFFFFFFu) * 0x1p-24;
}

Weather WeatherSchedule::Pick(std::uint32_t seed, DayPhase phase) {
    return WeightedPick(Weights(phase), Hash01(seed));
}

Weather WeatherSchedule::Next(Weather current, DayPhase phase) {
    WeatherWeights weights = Weights(phase);
    if (const auto index = static_cast<std::size_t>(current); index < weights.size()) weights[index] = 0;
    return WeightedPick(weights, random.Next());
}

}  // namespace core
