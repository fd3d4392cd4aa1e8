#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/resources/Triangles.h"

namespace engine {

/// How an image shows a share of itself. The radial ones start at the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// What is left of the triangles, which cover `box`, at an amount from 0 to 1.
Triangles Filled(const Triangles& whole, const Rect& box, Fill fill, float amount);

}  // namespace engine
