#pragma once

#include "bake/models/recipe/PartRecipe.h"
#include "bake/models/rig/ClipRecipe.h"

namespace bake {

/// A model's source, once its variables and pieces are filled in.
struct ModelRecipe {
    /// For the nearest level of detail. Sculptures share what the other parts leave.
    int triangles = 3000;
    /// Of everything in it, bones too.
    float scale = 1.f;
    Style style;
    PartRecipe::List parts;
    Value bones;
    std::string bonePrefix;
    std::map<std::string, Located<ClipRecipe>> clips;

    void Describe(Fields& fields) {
        CountField(fields, "triangles", triangles, 4, 200'000);
        fields.Optional("scale", scale);
        fields.Expect(scale > 0.f, "the scale is above zero");
        style.Describe(fields);
        fields.Optional("parts", parts);
        fields.Optional("bones", bones);
        fields.Optional("bonePrefix", bonePrefix);
        fields.Optional("clips", clips);
        fields.Expect(!parts.empty() || !clips.empty(), R"(a model needs "parts" or "clips")");
    }
};

}  // namespace bake
