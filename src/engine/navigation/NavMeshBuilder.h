#pragma once

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

/// The baker's work, and that of tests which lay out a floor of their own. It touches no world.
base::Result<std::shared_ptr<NavMesh>> BuildNavMesh(const NavGeometry& geometry);

}  // namespace engine
