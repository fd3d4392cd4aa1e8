#pragma once

#include "bake/terrain/LandRecipe.h"

namespace bake {

/// A land's ground and pools, as its shaping steps leave them.
struct Relief {
    /// The depth of dry ground that lies as low as a pool. It stands out, so no triangle of the surface spans it.
    static constexpr float BehindBank = -1.f;

    struct Pool {
        const ShapingStep* step;
        /// The height of the surface, also where there is none.
        engine::HeightField surface;
        /// How far the ground lies under it; negative on dry land.
        engine::HeightField depth;
    };

    explicit Relief(const LandRecipe& recipe);

    /// The pool that covers `spot`, if any.
    const Pool* PoolAt(const engine::Vec2& spot) const;

    engine::HeightField field;
    std::vector<Pool> pools;
};

/// Calls `visit` with the index and the spot of every corner.
void ForEachCorner(const engine::HeightField& field, auto&& visit) {
    for (int row = 0; row <= field.cells; ++row) {
        for (int column = 0; column <= field.cells; ++column)
            visit(field.Index(column, row), engine::OnMap(field.Corner(column, row)));
    }
}

}  // namespace bake
