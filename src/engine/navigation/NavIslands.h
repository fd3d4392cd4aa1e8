#pragma once

#include <span>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// Removes roofs, cliff tops and the insides of buildings: all that cannot be walked to from one of `starts` or,
/// without any, from the largest stretch of floor.
base::Result<> DropIslands(NavMesh& mesh, std::span<const Vec3> starts);

}  // namespace engine
