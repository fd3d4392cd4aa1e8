/*
 * Loads a sprite from a PNG file that may carry its settings as JSON in a text chunk. The settings
 * are read and checked before the picture is decoded, because the texture's sampling depends on
 * them.
 */
#include "engine/render/resources/Sprite.h"

#include "base/JsonRecord.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

struct Settings {
    std::vector<float> border{0.f, 0.f, 0.f, 0.f};
    float pixelsPerUnit = 100.f;
    bool repeat = false;

    RECORD_FIELDS(border, pixelsPerUnit, repeat)
};

/// A PNG file is a signature and then chunks: length, type, data and checksum.
std::string_view SettingsText(std::string_view png) {
    constexpr std::size_t SignatureSize = 8, FieldSize = 4;
    // The suffix keeps the zero byte, which ends a text chunk's keyword in PNG. A plain literal
    // would stop before it.
    constexpr std::string_view Start = "tEXtsprite\0"sv;
    // Length, type and checksum take 12 bytes even in an empty chunk, so the search ends when
    // fewer remain.
    for (std::size_t at = SignatureSize; at + 3 * FieldSize <= png.size();) {
        std::size_t length = 0;
        // The highest byte comes first: 0, 0, 1, 4 makes 260.
        for (const unsigned char byte : png.substr(at, FieldSize)) length = length << 8 | byte;
        const std::string_view chunk = png.substr(at + FieldSize, FieldSize + length);
        if (chunk.starts_with(Start)) return chunk.substr(Start.size());
        // The length counts the data alone, so a chunk with 13 bytes of data is 25 bytes long.
        at += length + 3 * FieldSize;
    }
    return "{}";
}

}  // namespace

base::Result<std::shared_ptr<Sprite>> Sprite::Load(std::string_view png) {
    const auto settings = base::FromJsonText<Settings>(SettingsText(png));
    if (!settings) return base::Fail(settings);
    // Sizes in the world are divided by `pixelsPerUnit`, so it must be above zero.
    if (settings->border.size() != 4 || settings->pixelsPerUnit <= 0.f) return base::Fail("bad sprite settings");

    auto texture = Texture::FromPng(std::string(png), {.repeat = settings->repeat, .mipmaps = true});
    if (!texture) return base::Fail(texture);
    auto sprite = std::make_shared<Sprite>(std::move(*texture));
    sprite->border = {settings->border[0], settings->border[1], settings->border[2], settings->border[3]};
    sprite->pixelsPerUnit = settings->pixelsPerUnit;
    return sprite;
}

}  // namespace engine
