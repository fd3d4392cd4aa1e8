#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/text/Ink.h"
#include "engine/text/Lettering.h"

namespace engine {

/// Text that stands in the world around its entity's origin, and reads rightly to one who looks along its +z.
class TextMesh final : public Renderer, public Lettering, public Paints {
public:
    TextMesh() { wrap = false; }

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// An em is `fontSize` × `characterSize` / 10 metres.
    float characterSize = .1f;

private:
    Mat4 Matrix() const;
    void Repaint() const;

    mutable Watched<Paints> watchedPaints;
    mutable Revision paintedRevision = 0;
    mutable Triangles painted;
    mutable Bounds paintedBounds;
};

}  // namespace engine
