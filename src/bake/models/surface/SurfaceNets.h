#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// About how far a point is from a solid's surface; negative inside.
using DistanceField = std::function<float(const Vec3&)>;

/// The surface of a solid that lies within `bounds`, with a vertex in each cube of side `cell` that it passes through.
Surface SurfaceNets(const DistanceField& field, const Bounds& bounds, float cell);

}  // namespace bake
