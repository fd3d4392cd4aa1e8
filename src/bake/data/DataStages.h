#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// YAML that the engine reads through `Describe`, to JSON that remembers its lines.
Stage DescribedStage(std::string folder);

/// YAML to plain JSON.
Stage PlainDataStage(std::string folder);

/// Files that the game loads as they are.
Stage CopyStage(std::string folder, std::string ending = "");

/// The installed fonts that the files in "fonts" name.
Stage FontStage();

}  // namespace bake
