#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// Makes a land of each recipe in "terrain/". The models and materials that they name must be baked already.
Stage TerrainStage();

}  // namespace bake
