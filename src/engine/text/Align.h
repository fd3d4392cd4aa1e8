#pragma once

#include <utility>

#include "engine/math/Vectors.h"

namespace engine {

/// Where something stands in a box.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 ShareOf(Align align) {
    const int index = std::to_underlying(align);
    return {index % 3 * .5f, 1.f - index / 3 * .5f};
}

}  // namespace engine
