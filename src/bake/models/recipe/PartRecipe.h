#pragma once

#include "bake/models/face/DecalRecipe.h"
#include "bake/models/recipe/Placement.h"
#include "bake/models/recipe/ShapeRecipe.h"

namespace bake {

/// What a part passes on to the parts inside it.
struct Style {
    std::optional<float> glow, blend, crease, occlusion, drape;
    std::optional<Color> top;
    std::optional<std::string> mesh, material;
    OneOrMore<std::string> bone;
    Fineness fineness;

    void Describe(Fields& fields);
    /// This, with what it leaves open taken from `outer`.
    Style Within(const Style& outer) const;
};

/// One entry of a list of parts: a solid, a decal, a group or a sculpture. docs/content/models.md explains each key.
struct PartRecipe {
    using List = std::vector<Located<PartRecipe>>;

    ShapeRecipe shape;
    DecalRecipe decal;
    List parts, sculpt;

    bool when = true;
    Placement placement;
    Repetition repetition;
    Style style;

    OneOrMore<Color> color, paint, inner, back;
    std::optional<Vec3> from, to;
    float soft = 0.f, border = .02f, puff = 0.f, skyward = 0.f;
    bool cut = false, keep = false, bothSides = false;

    /// For a sculpture.
    std::optional<int> triangles;
    std::optional<float> cell;

    void Describe(Fields& fields);
};

}  // namespace bake
