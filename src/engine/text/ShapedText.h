#pragma once

#include <span>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// A text as one long row of glyphs, good for any size and any box.
class ShapedText {
public:
    struct Glyph : Font::Glyph {
        const Font* font;
        std::uint32_t span;
    };

    ShapedText() = default;
    /// Of the style, only `bold` and `rich` matter.
    ShapedText(std::string_view source, const TextStyle& style);

    const std::string& Plain() const { return text.plain; }
    std::span<const Glyph> Glyphs() const { return glyphs; }
    const RichText::Span& SpanOf(const Glyph& glyph) const { return text.spans[glyph.span]; }

    bool IsSpace(const Glyph& glyph) const { return text.plain[glyph.cluster] == ' '; }
    bool IsLineEnd(const Glyph& glyph) const { return text.plain[glyph.cluster] == '\n'; }
    /// Whether a line may begin here: in Thai, which has no spaces, at the start of a word.
    bool BeginsWord(const Glyph& glyph) const;

    /// How far into the row a byte stands, in ems.
    float OffsetOf(std::size_t byte) const;

private:
    void ShapeSpan(std::uint32_t span, bool bold);
    void ShapeRun(const Font* font, std::uint32_t span, std::size_t begin, std::size_t end);

    RichText text;
    std::vector<Glyph> glyphs;
    /// By byte. Found on first use, since most texts fit on one line.
    mutable std::vector<bool> wordStarts;
};

}  // namespace engine
