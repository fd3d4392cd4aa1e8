#pragma once

#include "bake/models/recipe/ModelRecipe.h"
#include "engine/models/Model.h"

namespace bake {

/// Its materials are nothing but their paths.
engine::Model BakeModel(const Located<ModelRecipe>& recipe);

}  // namespace bake
