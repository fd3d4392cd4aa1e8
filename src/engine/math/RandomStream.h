#pragma once

#include <cstdint>

#include "engine/math/Vectors.h"

namespace engine {

/// Uniform random numbers: the same ones for the same seed, on every machine. C++ does not order the arguments of a
/// call, so draw into named values first.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();

    /// From 0 to 1, both included.
    float Value();
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// From `from` up to, but without, `end`; `from` when there is nothing to choose from.
    int Range(int from, int end);

    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

}  // namespace engine
