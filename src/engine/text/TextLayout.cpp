/*
 * Cuts one shaped row of glyphs into lines for a width and sets those lines in a box. Break walks
 * the row, FindBreak picks where each next line starts, and AddLine trims and measures the piece;
 * sizes, fitting and placing then work from the stored lines. Advances are in ems, so another font
 * size needs only a new `shrink` and another Break, not another shaping. Lines hold glyph indices
 * into the ShapedText.
 */
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// In ems above the baseline: between the middle of Thai letters and that of Latin capitals.
constexpr float OpticalMiddle = .3f;
/// A box sized to a text's own width must not wrap it over a rounding error.
constexpr float Tolerance = .01f;

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, float width) : text(&text), style(style) {
    Break(width);
}

// Goes down one unit at a time, ending exactly on the minimum: from 28 with a minimum of 26.5 it
// tries 27, then 26.5. If that still does not fit, it is returned all the same.
TextLayout TextLayout::Fitted(const ShapedText& text, const TextStyle& style, Vec2 box) {
    TextLayout layout(text, style, box.x);
    if (style.minFontSize <= 0.f) return layout;
    for (float size = style.fontSize; size > style.minFontSize && !layout.Fits(box);) {
        size = std::max(size - 1.f, style.minFontSize);
        // A ratio rather than a size, so that spans with a size of their own shrink in step with
        // the rest.
        layout.shrink = size / style.fontSize;
        layout.Break(box.x);
    }
    return layout;
}

void TextLayout::Break(float width) {
    lines.clear();
    widest = 0.f;
    splitsWord = false;
    const auto glyphs = text->Glyphs();
    for (std::size_t begin = 0; begin < glyphs.size();) {
        const std::size_t next = FindBreak(begin, width);
        AddLine(std::exchange(begin, next), next);
    }
    // An empty text, or one that ends in a line end, gets a last line without glyphs: "a\n" makes
    // two lines.
    if (glyphs.empty() || text->IsLineEnd(glyphs.back())) AddLine(glyphs.size(), glyphs.size());
}

// The result always lies beyond `begin`, or Break would never end: a line takes at least its first
// cluster, however narrow the width.
std::size_t TextLayout::FindBreak(std::size_t begin, float width) {
    const auto glyphs = text->Glyphs();
    std::size_t over = begin;
    for (float pen = 0.f; over < glyphs.size(); ++over) {
        const ShapedText::Glyph& glyph = glyphs[over];
        if (text->IsLineEnd(glyph)) return over + 1;
        pen += glyph.advance * SizeOf(glyph);
        // Spaces may run past the width, since AddLine trims them from the end of the line.
        const bool mayWrap = style.wrap && glyph.cluster != glyphs[begin].cluster && !text->IsSpace(glyph);
        if (mayWrap && pen > width + Tolerance) break;
    }
    if (over == glyphs.size()) return over;

    const auto beginsLetter = [&](std::size_t i) { return glyphs[i].cluster != glyphs[i - 1].cluster; };
    // Back from the glyph that ran over to the nearest start of a word. A cluster may have several
    // glyphs, and only its first may begin a line.
    for (std::size_t i = over; i > begin; --i) {
        if (beginsLetter(i) && text->BeginsWord(glyphs[i])) return i;
    }
    // One word fills the whole line, so it is cut between clusters. Fits refuses such a layout,
    // which makes Fitted try a smaller size.
    splitsWord = true;
    while (!beginsLetter(over)) --over;
    return over;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    const auto glyphs = text->Glyphs();
    while (end > begin && (text->IsSpace(glyphs[end - 1]) || text->IsLineEnd(glyphs[end - 1]))) --end;
    // A line without glyphs takes the style's size, so that a blank line keeps its height.
    Line line{.begin = begin, .end = end, .width = 0.f, .fontSize = begin == end ? FontSize() : 0.f};
    for (const ShapedText::Glyph& glyph : glyphs.subspan(begin, end - begin)) {
        line.width += glyph.advance * SizeOf(glyph);
        line.fontSize = std::max(line.fontSize, SizeOf(glyph));
    }
    widest = std::max(widest, line.width);
    lines.push_back(line);
}

float TextLayout::SizeOf(const ShapedText::Glyph& glyph) const {
    return text->SpanOf(glyph).size.value_or(style.fontSize) * shrink;
}

// Spacing stretches all lines but the first: two lines at size 20 with a spacing of 1.5 take 27 +
// 40.5 = 67.5.
float TextLayout::HeightOf(std::size_t lineCount) const {
    float height = 0.f;
    for (std::size_t i = 0; i < lineCount; ++i) {
        height += lines[i].fontSize * LineHeight * (i == 0 ? 1.f : style.lineSpacing);
    }
    return height;
}

// The air above the first line and below the last may hang out of the box.
bool TextLayout::FitsHeight(std::size_t lineCount, float height) const {
    return HeightOf(lineCount) - FontSize() * (LineHeight - 1.f) <= height + Tolerance;
}

bool TextLayout::Fits(Vec2 box) const {
    return !splitsWord && widest <= box.x + Tolerance && FitsHeight(lines.size(), box.y);
}

std::vector<std::string_view> TextLayout::Lines() const {
    const std::string_view plain = text->Plain();
    const auto glyphs = text->Glyphs();
    const auto byteOf = [&](std::size_t i) { return i < glyphs.size() ? glyphs[i].cluster : plain.size(); };
    std::vector<std::string_view> texts;
    // The end is cut first, so that the start can be given as a byte of the whole text. The views
    // point into the ShapedText's string.
    for (const Line& line : lines) texts.push_back(plain.substr(0, byteOf(line.end)).substr(byteOf(line.begin)));
    return texts;
}

std::vector<TextLayout::PlacedGlyph> TextLayout::Place(const Rect& box) const {
    std::size_t count = lines.size();
    while (style.truncate && count > 1 && !FitsHeight(count, box.Size().y)) --count;

    const Vec2 share = ShareOf(style.align);
    const float spare = box.Size().y - HeightOf(count);
    // When only the air runs over, it hangs out evenly above and below whatever the alignment: a
    // line of 27 in a box of 20 starts 3.5 above it.
    const bool cramped = spare < 0.f && FitsHeight(count, box.Size().y);
    const float top = box.max.y - spare * (cramped ? .5f : 1.f - share.y);

    std::vector<PlacedGlyph> placed;
    for (std::size_t i = 0; i < count; ++i) {
        const Line& line = lines[i];
        // HeightOf(i + 1) leads to the bottom of the line. The baseline stands .375 em above that,
        // which puts the optical middle at half the line's height.
        Vec2 pen{box.min.x + (box.Size().x - line.width) * share.x,
                 top - HeightOf(i + 1) + line.fontSize * (LineHeight / 2.f - OpticalMiddle)};
        for (const ShapedText::Glyph& glyph : text->Glyphs().subspan(line.begin, line.end - line.begin)) {
            const float size = SizeOf(glyph);
            placed.push_back({&glyph, pen + glyph.offset * size, size});
            pen.x += glyph.advance * size;
        }
    }
    return placed;
}

}  // namespace engine
