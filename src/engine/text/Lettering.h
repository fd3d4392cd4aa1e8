#pragma once

#include "engine/text/ShapedText.h"
#include "engine/text/Watched.h"

namespace engine {

/// What texts on a canvas and in the world share: the words, their style, and their glyphs, shaped only when needed.
class Lettering : public TextStyle {
public:
    const std::string& GetText() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);

    /// Its `Plain` is the text without the tags.
    const ShapedText& Shaped() const;

protected:
    void Describe(Fields& fields);
    Revision LetteringRevision() const { return textRevision + watchedStyle.Look(*this); }

private:
    std::string text;
    Revision textRevision = 0;
    mutable Watched<TextStyle> watchedStyle;
    mutable ShapedText shaped;
    mutable Revision shapedRevision = 0;
};

}  // namespace engine
