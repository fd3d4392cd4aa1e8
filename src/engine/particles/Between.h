#pragma once

#include "engine/math/RandomStream.h"

namespace engine {

/// One number or colour, or a range from which each particle draws its own. Content writes `2` or `[1, 3]`.
template <class T>
struct Between {
    constexpr Between(T both) : from(both), to(both) {}
    constexpr Between(T from, T to) : from(from), to(to) {}

    T Draw(RandomStream& random) const { return Lerp(from, to, random.Value()); }
    bool operator==(const Between&) const = default;

    T from, to;
};

}  // namespace engine
