#include "engine/text/GlyphAtlas.h"

#include "engine/scene/World.h"
#include "engine/text/FontFamily.h"

namespace engine {
namespace {

constexpr Pixels FirstSize{2048, 512};
constexpr int MostRows = 4096;
constexpr std::array<std::pair<char32_t, char32_t>, 2> CommonCharacters{{{U'!', U'~'}, {U'ก', U'์'}}};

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

const GlyphAtlas::Cell& GlyphAtlas::CellOf(const Font& font, std::uint32_t glyph) {
    const auto [place, isNew] = cells.try_emplace({&font, glyph});
    if (isNew) place->second = Store(font.Draw(glyph));
    return place->second;
}

// Cells are known by their texels, so growing the texture moves none of them.
GlyphAtlas::Cell GlyphAtlas::Store(DistanceField field) {
    Texture& texture = *material->texture;
    if (pen.x + field.size.x > texture.Size().x) pen = {0, pen.y + std::exchange(shelfHeight, 0)};
    if (field.texels.empty() || pen.y + field.size.y > MostRows) return {};
    if (pen.y + field.size.y > texture.Size().y) {
        Image grown = texture.Source();
        grown.size.y *= 2;
        grown.bytes.resize(grown.bytes.size() * 2);
        texture.Replace(std::move(grown));
    }
    texture.Update(pen, {.size = field.size, .channels = 1, .bytes = std::move(field.texels)});

    const Cell cell{.box = {field.origin, field.origin + field.size}, .shift = pen - field.origin};
    pen.x += field.size.x;
    shelfHeight = std::max(shelfHeight, field.size.y);
    return cell;
}

}  // namespace engine
