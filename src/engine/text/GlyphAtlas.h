#pragma once

#include <map>

#include "engine/math/Geometry.h"
#include "engine/render/resources/Material.h"
#include "engine/text/Font.h"

namespace engine {

/// The one texture that holds every glyph drawn so far, and the materials that draw from it. A service.
class GlyphAtlas {
public:
    /// In texels.
    struct Cell {
        /// From the glyph's origin; empty for one that leaves no mark.
        Rect box;
        /// What to add to a point of `box` to find it in the texture.
        Vec2 shift;
    };

    /// Starts out with Thai and English, so that ordinary text never waits for a glyph.
    GlyphAtlas();

    const Cell& CellOf(const Font& font, std::uint32_t glyph);

    /// For glyphs and rounded boxes alike, so that both go into one draw.
    const Material& Ink() const { return *material; }
    const Material& WorldInk() const { return *worldMaterial; }

private:
    Cell Store(DistanceField field);

    std::shared_ptr<Material> material, worldMaterial;
    std::map<std::pair<const Font*, std::uint32_t>, Cell> cells;
    Pixels pen{};
    int shelfHeight = 0;
};

}  // namespace engine
