#pragma once

#include "engine/text/Lettering.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutPart.h"

namespace engine {

/// Words on a canvas.
class Text final : public Graphic, public Lettering, public LayoutPart {
public:
    /// A plain box behind the letters, such as a caret or a selection.
    struct Highlight {
        Rect box;
        Color color;

        bool operator==(const Highlight&) const = default;
    };

    void Describe(Fields& fields) override;
    bool Inked() const override { return true; }

    /// Without wrapping.
    float PreferredWidth() const;
    /// When wrapped at this width, or else at its own.
    float PreferredHeight(std::optional<float> width = {}) const;

    std::optional<float> Preferred(int axis) override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
    Revision LayoutRevision() override { return LetteringRevision(); }

    std::optional<Highlight> highlight;

private:
    void Paint(Triangles& out) override;
    Revision PaintRevision() override { return LetteringRevision() + watchedHighlight.Look(highlight); }

    Watched<std::optional<Highlight>> watchedHighlight;
};

}  // namespace engine
