#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// Each model recipe to a glTF file.
Stage ModelStage();

/// Loads every baked model as the game would, which finds a missing material or a damaged hand-made file.
Stage ModelCheckStage();

}  // namespace bake
