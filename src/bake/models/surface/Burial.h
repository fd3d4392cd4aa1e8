#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// `surface` without the triangles that lie inside one of `covers`, such as the back of a window frame in its wall.
Surface Unburied(Surface surface, std::span<const Surface* const> covers);

}  // namespace bake
