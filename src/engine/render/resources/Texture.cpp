#include "engine/render/resources/Texture.h"

#include "engine/platform/Log.h"
#include "engine/render/resources/Sprite.h"

namespace engine {

base::Result<std::shared_ptr<Texture>> Texture::Load(std::string_view png) {
    const auto sprite = Sprite::Load(png);
    if (!sprite) return base::Fail(sprite);
    return (*sprite)->texture;
}

Texture::Texture(Image image, TextureSampling sampling) : sampling(sampling) {
    Replace(std::move(image));
}

void Texture::Update(Pixels bottomLeft, const Image& part) {
    const Pixels topRight = bottomLeft + part.size;
    const bool inside = bottomLeft.x >= 0 && bottomLeft.y >= 0 && topRight.x <= Size().x && topRight.y <= Size().y;
    if (!inside || part.channels != image.channels) Abort("A texture's update does not fit it.");

    for (int y = 0; y < part.size.y; ++y) {
        std::copy_n(part.bytes.data() + part.Offset({0, y}), part.size.x * part.channels,
                    image.bytes.data() + image.Offset(bottomLeft + Pixels(0, y)));
    }
    changedFrom = changedFrom < changedTo ? std::min(changedFrom, bottomLeft.y) : bottomLeft.y;
    changedTo = std::max(changedTo, topRight.y);
}

void Texture::Replace(Image whole) {
    image = std::move(whole);
    changedFrom = 0;
    changedTo = image.size.y;
}

}  // namespace engine
