#pragma once

#include "engine/render/resources/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

/// A texture on a canvas, such as a camera's or a video's. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    RawImage() { takesPointer = true; }

    void Describe(Fields& fields) override;
    const Texture* Picture() const override { return texture.get(); }

    std::shared_ptr<Texture> texture;
    /// The part of the texture that shows.
    Rect uv{Vec2(0.f), Vec2(1.f)};

private:
    void Paint(Triangles& out) override;
    Revision PaintRevision() override { return watched.Look({texture != nullptr, uv}); }

    Watched<std::pair<bool, Rect>> watched;
};

}  // namespace engine
