#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// Leaves no more than `count` triangles, if its borders allow. Colour borders, small features and joints keep the
/// most.
void Simplify(Surface& surface, std::size_t count);

/// The fewest triangles over the same vertices that stray no further than about `error`.
std::vector<Surface::Triangle> Coarsen(const Surface& surface, float error);

}  // namespace bake
