#pragma once

#include <span>

#include "bake/sprites/Picture.h"
#include "base/Result.h"

namespace bake {

/// The baked sprites whose paths begin with one of `prefixes`, each with its name, in cells of `cellSize` pixels.
base::Result<Picture> DrawSpriteSheet(std::span<const std::string> prefixes, int cellSize);

}  // namespace bake
