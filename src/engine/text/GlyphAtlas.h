#pragma once

#include <map>
#include <optional>

#include "engine/math/Geometry.h"
#include "engine/render/resources/Material.h"
#include "engine/text/Font.h"

namespace engine {

/// The textures that hold every glyph drawn so far, and the materials that draw from them. A service.
/// Outlines are distance fields in one page; colour glyphs are pictures in a page of their own, read by the same
/// materials, so that both go into one draw in the order of the text.
class GlyphAtlas {
public:
    /// In texels of a distance field.
    struct Cell {
        /// From the glyph's origin; empty for one that leaves no mark.
        Rect box;
        /// What to add to a point of `box` to find it in the texture.
        Vec2 shift;
        /// For a colour glyph: where its picture lies in the colour page. `shift` is then unused.
        std::optional<Rect> picture;
    };

    /// Starts out with Thai and English, so that ordinary text never waits for a glyph.
    GlyphAtlas();

    const Cell& CellOf(const Font& font, std::uint32_t glyph);

    /// For glyphs and rounded boxes alike, so that both go into one draw.
    const Material& Ink() const { return *material; }
    const Material& WorldInk() const { return *worldMaterial; }

    /// Rows from the bottom of a page, filled from the left, that grow the page as they need.
    struct Shelves {
        /// Where a part of that size goes, else nothing once the page is full.
        std::optional<Pixels> Place(Texture& page, Pixels size);

        Pixels pen{};
        int height = 0;
    };

private:
    Cell Store(DistanceField field);
    Cell Store(Font::Picture picture);

    std::shared_ptr<Material> material, worldMaterial;
    std::map<std::pair<const Font*, std::uint32_t>, Cell> cells;
    Shelves fieldShelves, pictureShelves;
};

}  // namespace engine
