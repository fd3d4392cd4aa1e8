#pragma once

#include "engine/render/resources/Sprite.h"
#include "engine/ui/graphics/Fill.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

struct ImageSettings {
    bool operator==(const ImageSettings&) const = default;

    /// Without one, a plain box.
    std::shared_ptr<Sprite> sprite;
    /// Whether a sprite with a border keeps that border unstretched.
    bool sliced = true;
    /// Multiplies the thickness of the border.
    float borderScale = 1.f;
    bool keepAspect = false;
    /// Of a plain box.
    float cornerRadius = 0.f;
    /// How much darker the bottom is than the top, from 0 to 1.
    float shade = 0.f;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1.f;
};

/// A sprite or a plain box on a canvas.
class UiImage final : public Graphic, public ImageSettings {
public:
    UiImage() { takesPointer = true; }

    void Describe(Fields& fields) override;
    bool Inked() const override;
    const Texture* Picture() const override { return sprite ? sprite->texture.get() : nullptr; }

private:
    void Paint(Triangles& out) override;
    Revision PaintRevision() override { return watched.Look(*this); }

    Rect Box() const;
    void PaintSprite(Triangles& out, const Rect& box) const;
    void Stamp(Triangles& out, const Rect& box, const Color& stampColor) const;

    Watched<ImageSettings> watched;
};

}  // namespace engine
