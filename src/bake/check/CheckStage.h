#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// Loads every scene, template, record and material as the game would, and refuses what the game could not wire.
/// It writes down the assets that each of them uses.
Stage CheckStage();

}  // namespace bake
