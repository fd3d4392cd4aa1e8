/*
 * Keeps one weight for each weather, moves them in a straight line towards a single target, and
 * mixes wetness, overcast and wind from tables by those weights. Weights are indexed by the value
 * of Weather, so every table must keep the order of that enum.
 */
#pragma once

#include <array>
#include <numeric>

#include "core/world/WorldTime.h"
#include "game/Prelude.h"

namespace game {

using core::Weather;

/// How much there is of each weather, from 0 to 1.
class WeatherBlend {
public:
    // A step of 1 spans the whole range, so the blend starts as one pure weather.
    explicit WeatherBlend(Weather alone = Weather::Clear) { MoveTowards(alone, 1.f); }

    void MoveTowards(Weather target, float step) {
        // The weights need not add up to 1: from half clear and half rain, a step of .5 towards
        // storm leaves just storm at .5.
        for (int i = 0; i < std::ssize(weights); ++i)
            weights[i] = engine::MoveTowards(weights[i], i == std::to_underlying(target) ? 1.f : 0.f, step);
    }

    float Weight(Weather weather) const { return weights[std::to_underlying(weather)]; }
    float Wetness() const { return Mix(WetnessByWeather); }
    float Overcast() const { return Mix(OvercastByWeather); }
    float Wind() const { return Mix(WindByWeather); }

private:
    /// Clear, cloudy, rain, storm, fog, petal breeze.
    using ByWeather = std::array<float, 6>;
    static constexpr ByWeather WetnessByWeather{0.f, 0.f, 1.f, 1.f, 0.f, 0.f};
    static constexpr ByWeather OvercastByWeather{0.f, .6f, .85f, 1.f, .5f, 0.f};
    static constexpr ByWeather WindByWeather{.25f, .4f, .55f, 1.f, .08f, .6f};

    float Mix(const ByWeather& values) const {
        return Clamp01(std::inner_product(weights.begin(), weights.end(), values.begin(), 0.f));
    }

    ByWeather weights{};
};

}  // namespace game
