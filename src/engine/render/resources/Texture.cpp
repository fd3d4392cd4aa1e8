/*
 * Holds a picture as pixels, as the PNG file it came from, or as both. `Sent` drops pixels that
 * the file can bring back, and `Source` decodes them again when they are wanted. Changing the
 * pixels discards the file, which no longer matches, and from then on they stay in memory.
 */
#include "engine/render/resources/Texture.h"

#include "engine/platform/Log.h"
#include "engine/render/resources/Sprite.h"

namespace engine {

base::Result<std::shared_ptr<Texture>> Texture::Load(std::string_view png) {
    // Going through `Sprite` lets the settings in the file, such as `repeat`, apply to a plain
    // texture too.
    const auto sprite = Sprite::Load(png);
    if (!sprite) return base::Fail(sprite);
    return (*sprite)->texture;
}

base::Result<std::shared_ptr<Texture>> Texture::FromPng(std::string png, TextureSampling sampling) {
    auto image = Image::FromPng(png);
    if (!image) return base::Fail(image);
    auto texture = std::make_shared<Texture>(std::move(*image), sampling);
    // This must follow the construction, because `Replace`, which the constructor calls, clears
    // `png`.
    texture->png = std::move(png);
    return texture;
}

Texture::Texture(Image image, TextureSampling sampling) : sampling(sampling) {
    Replace(std::move(image));
}

const Image& Texture::Source() const {
    if (image.bytes.empty() && !png.empty()) {
        auto decoded = Image::FromPng(png);
        if (!decoded) Abort(fmt::format("A texture's file no longer decodes: {}", decoded.error().message));
        image = std::move(*decoded);
    }
    return image;
}

std::size_t Texture::Sent() const {
    // Returns how many bytes were let go. The image keeps its size and channels.
    return png.empty() ? 0 : std::exchange(image.bytes, {}).size();
}

void Texture::Update(Pixels bottomLeft, const Image& part) {
    // The pixels must be back before the file is cleared, or a picture whose pixels were dropped
    // would be lost.
    Source();
    png.clear();
    const Pixels topRight = bottomLeft + part.size;
    const bool inside = bottomLeft.x >= 0 && bottomLeft.y >= 0 && topRight.x <= Size().x && topRight.y <= Size().y;
    if (!inside || part.channels != image.channels) Abort("A texture's update does not fit it.");

    for (int y = 0; y < part.size.y; ++y) {
        std::copy_n(part.bytes.data() + part.Offset({0, y}), part.size.x * part.channels,
                    image.bytes.data() + image.Offset(bottomLeft + Pixels(0, y)));
    }
    // The changed rows are kept as one span with its end excluded: 2 to 5 joined with 8 to 10
    // becomes 2 to 10.
    changedFrom = changedFrom < changedTo ? std::min(changedFrom, bottomLeft.y) : bottomLeft.y;
    changedTo = std::max(changedTo, topRight.y);
}

void Texture::Replace(Image whole) {
    image = std::move(whole);
    png.clear();
    changedFrom = 0;
    changedTo = image.size.y;
}

}  // namespace engine
