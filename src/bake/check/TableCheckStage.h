#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// Reads the baked tables as the game and the server will, and refuses what they would.
Stage TableCheckStage();

}  // namespace bake
