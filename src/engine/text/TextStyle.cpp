/*
 * Hands the style's fields to Fields by name, then checks the font size.
 */
#include "engine/text/TextStyle.h"

#include "engine/fields/Fields.h"

namespace engine {

void TextStyle::Describe(Fields& fields) {
    fields.Optional("fontSize", fontSize);
    fields.Optional("align", align);
    fields.Optional("bold", bold);
    fields.Optional("italic", italic);
    fields.Optional("rich", rich);
    fields.Optional("wrap", wrap);
    fields.Optional("truncate", truncate);
    fields.Optional("lineSpacing", lineSpacing);
    fields.Optional("minFontSize", minFontSize);
    // At 0, TextLayout would measure glyphs without a size of their own as having no width.
    fields.Expect(fontSize > 0.f, "fontSize must be above 0");
}

}  // namespace engine
