#pragma once

#include "engine/math/Geometry.h"
#include "engine/text/ShapedText.h"

namespace engine {

/// A shaped text broken into lines. It must not outlive that text.
class TextLayout {
public:
    /// In ems: closer than the font asks for, yet with room for a tone mark on a vowel under a line with a low vowel.
    static constexpr float LineHeight = 1.35f;

    struct PlacedGlyph {
        const ShapedText::Glyph* glyph;
        Vec2 origin;
        float size;
    };

    /// At the style's own font size.
    TextLayout(const ShapedText& text, const TextStyle& style, float width);
    /// At the largest size that the style allows and that fits the box.
    static TextLayout Fitted(const ShapedText& text, const TextStyle& style, Vec2 box);

    float FontSize() const { return style.fontSize * shrink; }
    Vec2 Size() const { return {widest, HeightOf(lines.size())}; }
    std::vector<std::string_view> Lines() const;

    std::vector<PlacedGlyph> Place(const Rect& box) const;

private:
    struct Line {
        /// Glyphs, without the spaces at the end.
        std::size_t begin, end;
        float width, fontSize;
    };

    void Break(float width);
    /// Where the line after the one that starts at `begin` starts.
    std::size_t FindBreak(std::size_t begin, float width);
    void AddLine(std::size_t begin, std::size_t end);
    float SizeOf(const ShapedText::Glyph& glyph) const;
    float HeightOf(std::size_t lineCount) const;
    bool FitsHeight(std::size_t lineCount, float height) const;
    bool Fits(Vec2 box) const;

    const ShapedText* text;
    TextStyle style;
    float shrink = 1.f;
    std::vector<Line> lines;
    float widest = 0.f;
    bool splitsWord = false;
};

}  // namespace engine
