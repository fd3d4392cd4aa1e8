#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// Builds each scene and, when it has a `NavSurface`, writes down what stands in the way in it.
Stage NavGeometryStage();

/// Makes navigation meshes from that alone, so that any other change to a scene costs nothing here.
Stage NavMeshStage();

}  // namespace bake
