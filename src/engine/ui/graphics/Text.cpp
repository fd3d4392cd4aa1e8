/*
 * Lays out the shaped text to measure it, and paints it as ink within its rectangle.
 */
#include "engine/ui/graphics/Text.h"

namespace engine {

TIRVAST_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Lettering::Describe(fields);
    Graphic::Describe(fields);
}

float Text::PreferredWidth() const {
    return TextLayout(Shaped(), *this, std::numeric_limits<float>::infinity()).Size().x;
}

float Text::PreferredHeight(std::optional<float> width) const {
    return TextLayout(Shaped(), *this, width ? *width : Area().Size().x).Size().y;
}

void Text::Paint(Triangles& out) {
    // Added before the letters, so that they are drawn over it.
    if (highlight) Ink::AddBox(out, highlight->box, 0.f, {highlight->color});
    Ink::AddText(out, Shaped(), *this, Area().Local(), *this);
}

}  // namespace engine
