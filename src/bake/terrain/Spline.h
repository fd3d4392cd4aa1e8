#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace bake {

/// A line on the map through given points, open or closed, that can quickly say how far anything is from it.
class Spline {
public:
    struct Nearest {
        /// Negative inside a closed line.
        float distance;
        /// Metres from the line's start.
        float along;
    };

    /// With `sharp`, the points are joined by straight lines.
    Spline(const std::vector<engine::Vec2>& through, bool closed, bool sharp);

    float Length() const { return lengths.back(); }
    engine::Vec2 At(float along) const;
    /// Further away than `reach`, the answer is only rough.
    Nearest NearestTo(const engine::Vec2& spot, float reach) const;

private:
    /// A square of the map, with the segments that can be the nearest to some spot in it.
    struct Square {
        Nearest fromCenter;
        std::vector<int> segments;
    };

    Square Survey(const engine::Vec2& center) const;
    Nearest NearestOn(int segment, const engine::Vec2& spot) const;
    bool Encloses(const engine::Vec2& spot) const;

    std::vector<engine::Vec2> points;
    std::vector<float> lengths;
    bool closed;
    /// Surveyed when first asked for.
    mutable std::unordered_map<std::int64_t, Square> squares;
};

}  // namespace bake
