/*
 * Draws each glyph once for each font, packs it into a texture page and remembers where it lies.
 * CellOf is the way in: when its map has no entry it asks the font for a distance field or a
 * picture, and Store finds room through Shelves, copies the texels and returns the cell. Both
 * materials share the same pages, so a glyph stored for one serves the other. No cell is dropped,
 * and one that found no room stays empty.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/scene/World.h"
#include "engine/text/FontFamily.h"

namespace engine {
namespace {

constexpr Pixels FirstSize{2048, 512}, FirstPictureSize{2048, 256};
constexpr int MostRows = 4096;
constexpr std::array<std::pair<char32_t, char32_t>, 2> CommonCharacters{{{U'!', U'~'}, {U'ก', U'์'}}};
/// Clear texels around a picture, so that its smaller copies take in nothing of its neighbours.
constexpr int PictureGap = 8;

}  // namespace

GlyphAtlas::GlyphAtlas()
    : material(Material::Create("Interface/Text", Blend::Alpha)),
      worldMaterial(Material::Create("WorldText", Blend::Alpha)) {
    worldMaterial->sharp = true;
    worldMaterial->texture = material->texture = std::make_shared<Texture>(Image::Blank(FirstSize, 1));
    const FontFamily& family = Service<FontFamily>();
    for (const bool bold : {false, true}) {
        for (const auto [first, last] : CommonCharacters) {
            for (char32_t character = first; character <= last; ++character) {
                if (const Font* font = family.For(character, bold)) CellOf(*font, font->GlyphOf(character));
            }
        }
    }
}

// The new entry is filled in place, and a map never moves its entries, so a returned reference
// stays good while more glyphs are added. The font's address is part of the key, so a font must
// outlive its cells.
const GlyphAtlas::Cell& GlyphAtlas::CellOf(const Font& font, std::uint32_t glyph) {
    const auto [place, isNew] = cells.try_emplace({&font, glyph});
    if (isNew) place->second = font.IsColored() ? Store(font.Paint(glyph)) : Store(font.Draw(glyph));
    return place->second;
}

// Parts are known by their texels, so growing the page moves none of them.
std::optional<Pixels> GlyphAtlas::Shelves::Place(Texture& page, Pixels size) {
    // A part too wide for the rest of the row starts a new one above the tallest part so far. On a
    // page 2048 wide, with the pen at (2000, 0) and a height of 60, a part 64 wide goes to (0,
    // 60).
    if (pen.x + size.x > page.Size().x) pen = {0, pen.y + std::exchange(height, 0)};
    if (size.x > page.Size().x || pen.y + size.y > MostRows) return std::nullopt;
    // New rows are added at the end of the bytes, so the old texels keep their coordinates. Both
    // first heights, 512 and 256, reach MostRows exactly by doubling.
    if (pen.y + size.y > page.Size().y) {
        Image grown = page.Source();
        grown.size.y *= 2;
        grown.bytes.resize(grown.bytes.size() * 2);
        page.Replace(std::move(grown));
    }
    height = std::max(height, size.y);
    const Pixels at = pen;
    pen.x += size.x;
    return at;
}

GlyphAtlas::Cell GlyphAtlas::Store(DistanceField field) {
    if (field.texels.empty()) return {};
    Texture& texture = *material->texture;
    const std::optional<Pixels> at = fieldShelves.Place(texture, field.size);
    if (!at) return {};
    texture.Update(*at, {.size = field.size, .channels = 1, .bytes = std::move(field.texels)});
    // A field with origin (-4, -6) placed at (100, 40) gets the shift (104, 46), which takes its
    // corner (-4, -6) back to (100, 40).
    return {.box = {field.origin, field.origin + field.size}, .shift = *at - field.origin};
}

GlyphAtlas::Cell GlyphAtlas::Store(Font::Picture picture) {
    const Pixels size = picture.image.size;
    if (size.x == 0 || size.y == 0) return {};
    if (!material->secondTexture) {
        // Made at the first colour glyph, since most texts have none.
        const auto page = std::make_shared<Texture>(Image::Blank(FirstPictureSize), TextureSampling{.mipmaps = true});
        worldMaterial->secondTexture = material->secondTexture = page;
    }
    Texture& page = *material->secondTexture;
    // The gap is needed on both sides, so a picture of 128 by 128 takes up 144 by 144 and begins 8
    // texels in.
    const std::optional<Pixels> at = pictureShelves.Place(page, size + 2 * PictureGap);
    if (!at) return {};
    const Pixels corner = *at + PictureGap;
    page.Update(corner, picture.image);
    // The box is turned into texels of a distance field, so that both kinds of glyph scale alike
    // when drawn. A picture 128 pixels wide, with twice as many pixels to the em as a field has
    // texels, gets a box 64 wide.
    const float texelsPerPixel = DistanceField::TexelsPerEm / picture.pixelsPerEm;
    return {.box = {Vec2(picture.origin) * texelsPerPixel, Vec2(picture.origin + size) * texelsPerPixel},
            .picture = Rect{Vec2(corner), Vec2(corner + size)}};
}

}  // namespace engine
