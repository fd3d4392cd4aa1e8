#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// Refuses a Thai text of a scene or template for which the game has no English.
Stage TranslationCheckStage();

}  // namespace bake
