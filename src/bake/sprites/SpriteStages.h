#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// Each drawing to a PNG.
Stage SpriteStage();

/// Each list of variants of shared drawings to its PNGs.
Stage SpriteVariantStage();

}  // namespace bake
