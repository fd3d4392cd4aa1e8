#pragma once

#include "engine/text/Ink.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Texture;

/// Something that a canvas draws. Its fields may be set at any time: it is painted anew only when they differ.
class Graphic : public UiComponent, public Paints {
public:
    /// Triangles in the world, with the box around them.
    struct Drawing {
        Triangles triangles;
        Rect bounds;
    };

    void Describe(Fields& fields) override;

    /// Whether it is drawn in the ink of `GlyphAtlas`, or else as its picture, if any, times its colour.
    virtual bool Inked() const { return false; }
    virtual const Texture* Picture() const { return nullptr; }
    const Drawing& Drawn(float groupAlpha);

    /// Whether the pointer stops here, however clear the colour is.
    bool takesPointer = false;
    /// Multiplies all its colours. A control shows its state by it.
    Color tint;

protected:
    /// In the rectangle's own space.
    virtual void Paint(Triangles& out) = 0;
    /// Of the subclass's own fields.
    virtual Revision PaintRevision() = 0;

private:
    Watched<Paints> watchedPaints;
    Watched<Color> watchedTint;
    Revision paintedRevision = 0, drawnRevision = 0;
    Triangles painted;
    Drawing drawing;
};

}  // namespace engine
