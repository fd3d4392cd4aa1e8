#pragma once

#include "engine/render/resources/Texture.h"

namespace engine {

/// A named picture for the interface or for a `SpriteRenderer`.
class Sprite final : public Asset {
public:
    static constexpr AssetKind Kind = Texture::Kind;
    /// Takes its settings from the file's text chunk "sprite", if there is one.
    static base::Result<std::shared_ptr<Sprite>> Load(std::string_view png);

    explicit Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    std::shared_ptr<Texture> texture;
    /// The pixels at the left, bottom, right and top that do not stretch when it is sliced.
    Vec4 border{};
    float pixelsPerUnit = 100.f;

    /// In pixels.
    Vec2 Size() const { return texture->Size(); }
};

}  // namespace engine
