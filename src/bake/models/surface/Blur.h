#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// Moves each vertex's value by `share` towards the mean of the triangles round it, also across colour borders.
std::vector<Vec3> Blur(const Surface& surface, std::vector<Vec3> values, float share);

}  // namespace bake
