#pragma once

#include <cstdint>
#include <random>

namespace core {

/// A seeded source of uniform numbers that gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator(seed) {}

    /// From 0 up to, but never, 1.
    double Next() { return static_cast<double>(generator() >> 11) * 0x1p-53; }

    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(Next() * static_cast<double>(count)); }

private:
    std::mt19937_64 generator;
};

}  // namespace core
