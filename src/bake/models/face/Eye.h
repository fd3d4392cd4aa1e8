#pragma once

#include "bake/models/face/Drawing.h"
#include "bake/models/recipe/RecipeFields.h"

namespace bake {

/// An eye whose outer corner is towards +x. But for `size`, it is measured in its own radii.
struct Eye {
    Vec2 size{.03f, .04f};
    /// From top to bottom.
    OneOrMore<Color> iris{{Color::Hex(0x4A2C20)}};
    Color ink = Color::Hex(0x2A1626), white = Color::White;
    Vec2 irisSize{.84f, .92f}, pupil{.44f, .52f}, look{-.1f, 0.f};
    /// The share of it that the lid covers at rest, and how far that rises towards the outer corner.
    float lid = 0.f, slant = 0.f;
    float lash = .24f, flick = 0.f, rim = .08f, shine = 1.f;

    void Describe(Fields& fields);
    /// Both eyes catch the light on the same side, so a `mirrored` one has it on its other.
    Drawing Draw(Expression expression, bool mirrored) const;
};

/// A brow whose outer end is towards +x.
struct Brow {
    /// Half its length, and its thickness.
    Vec2 size{.03f, .008f};
    Color color = Color::Hex(0x2A1626);
    float arch = .25f;

    void Describe(Fields& fields);
    Drawing Draw(Expression expression) const;
};

}  // namespace bake
