/*
 * Keeps a text with its style, and shapes it again only when the sum of their revisions differs
 * from the one last shaped.
 */
#include "engine/text/Lettering.h"

#include "engine/fields/Fields.h"

namespace engine {

void Lettering::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    ++textRevision;
}

const ShapedText& Lettering::Shaped() const {
    const Revision revision = LetteringRevision();
    if (std::exchange(shapedRevision, revision) != revision) shaped = ShapedText(text, *this);
    return shaped;
}

void Lettering::Describe(Fields& fields) {
    fields.Optional("text", text);
    TextStyle::Describe(fields);
    // Loading writes the text without SetText, so the revision must be raised here or the old
    // glyphs would stay.
    if (fields.Loading()) ++textRevision;
}

}  // namespace engine
