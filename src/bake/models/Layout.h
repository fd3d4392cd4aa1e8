#pragma once

#include "bake/models/Body.h"
#include "bake/models/recipe/ModelRecipe.h"

namespace bake {

/// A decal in its place, with the range of bodies that it may lie on.
struct Decal {
    const Located<PartRecipe>* part;
    Mat4 toModel;
    Coat coat;
    int steps;
    std::size_t firstBody, endBody;
    std::string mesh, material;
};

/// A recipe's tree of parts, with every copy made and every inherited setting filled in.
struct Layout {
    Layout(const ModelRecipe& recipe, const Skeleton& skeleton);

    std::vector<Body> bodies;
    std::vector<Decal> decals;
};

}  // namespace bake
