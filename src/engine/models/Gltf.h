#pragma once

#include "engine/models/Model.h"

namespace engine {

/// A material is the asset of its name. In a hand-made file, one that is no asset keeps its own colour and picture.
base::Result<std::shared_ptr<Model>> ReadGlb(std::string_view glb);

/// Of each material only its path is written.
std::string WriteGlb(const Model& model);

}  // namespace engine
