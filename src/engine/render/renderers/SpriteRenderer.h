#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Sprite.h"

namespace engine {

/// Shows a sprite in the world, upright and centred on its entity. Without a material it is unlit and blended.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    Vec2 HalfSize() const { return sprite->Size() * .5f / sprite->pixelsPerUnit; }
};

}  // namespace engine
