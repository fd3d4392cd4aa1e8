#pragma once

#include "bake/models/face/Drawing.h"
#include "bake/models/recipe/RecipeFields.h"

namespace bake {

/// A line that opens when an expression calls for it. But for `size`, it is measured in half its width.
struct Mouth {
    /// Half its width.
    float size = .025f;
    /// How far its corners rise, how deep its two cat's curves hang, and how far it is open at rest.
    float smile = .25f, cat = 0.f, open = 0.f;
    float line = .16f, fangs = 0.f;
    Color ink = Color::Hex(0x2A1626), inside = Color::Hex(0x7A2238), tongue = Color::Hex(0xFF8A96);

    void Describe(Fields& fields);
    Drawing Draw(Expression expression) const;
};

}  // namespace bake
