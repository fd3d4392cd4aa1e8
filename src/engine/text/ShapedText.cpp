/*
 * Turns a text into one list of glyphs: tags become spans, ShapeSpan cuts each span into runs, and
 * ShapeRun has the run's font shape it. The constructor does all this at once, while the places
 * where lines may break are found when BeginsWord first asks. Spans, clusters and word starts are
 * all byte positions in the same plain text, so its length must not change once it is parsed.
 */
#include "engine/text/ShapedText.h"

#include <unicode/brkiter.h>
#include <unicode/utf8.h>

#include "base/Text.h"
#include "engine/scene/World.h"
#include "engine/text/EmojiSequence.h"
#include "engine/text/FontFamily.h"

namespace engine {
namespace {

/// Words that the Thai dictionary knows only in parts, and that a line must not split.
constexpr std::string_view WholeWords[] = {"ทีละ"};

/// Finds where lines may break. A service, since its rules and its Thai dictionary are slow to open.
class LineBreaker {
public:
    std::vector<bool> WordStarts(std::string_view text) {
        // One longer than the text, since the breaker also reports the text's end as a break.
        std::vector<bool> starts(text.size() + 1);
        const icu::LocalUTextPointer utf8(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
        // The breaker was opened with the same status, so this also returns early when it failed
        // to open, before its pointer is used.
        if (U_FAILURE(status)) return starts;
        breaks->setText(utf8.getAlias(), status);
        for (int at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next()) starts[at] = true;
        for (const std::string_view word : WholeWords) {
            for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
                // Only breaks inside the word are cleared; the one at its first byte stays, so a
                // line may still begin with it.
                for (std::size_t inside = at + 1; inside < at + word.size(); ++inside) starts[inside] = false;
            }
        }
        return starts;
    }

private:
    // Must stay above breaks, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks{icu::BreakIterator::createLineInstance("th", status)};
};

char32_t NextCharacter(std::string_view text, std::size_t& at) {
    UChar32 character = 0;
    // Moves the position past the character, and by at least a byte when the bytes are malformed,
    // which then read as U+FFFD. The position must be less than the text's size.
    U8_NEXT_OR_FFFD(text, at, text.size(), character);
    return character;
}

/// An emoji goes to the colour font whole, so that its parts can become one picture: then that font, with `next` at
/// the emoji's end.
const Font* EmojiFont(const FontFamily& family, std::string_view text, std::size_t at, std::size_t& next) {
    const std::size_t emojiEnd = EmojiEnd(text, at);
    if (emojiEnd == at) return nullptr;
    const Font* emoji = family.Emoji();
    // The first character is read with a position of its own, so that next stays as it was when
    // there is no font to return and the caller goes on by single characters.
    std::size_t after = at;
    if (!emoji || !emoji->GlyphOf(NextCharacter(text, after))) return nullptr;
    next = emojiEnd;
    return emoji;
}

}  // namespace

ShapedText::ShapedText(std::string_view source, const TextStyle& style)
    : text(style.rich ? RichText::Parse(source) : RichText::Literal(source)) {
    // A tag at the very end of the text leaves a span with no bytes, which has nothing to shape.
    std::erase_if(text.spans, [this](const RichText::Span& span) { return span.begin == text.plain.size(); });
    // One byte replaces one byte, so the spans still begin where they did.
    std::ranges::replace_if(text.plain, [](char c) { return c == '\t' || c == '\r'; }, ' ');
    for (std::uint32_t span = 0; span < text.spans.size(); ++span) ShapeSpan(span, style.bold || text.spans[span].bold);
}

// A run is as long as one font and one script last.
void ShapedText::ShapeSpan(std::uint32_t span, bool bold) {
    const FontFamily& family = Service<FontFamily>();
    const std::size_t end = span + 1 < text.spans.size() ? text.spans[span + 1].begin : text.plain.size();
    std::size_t runBegin = text.spans[span].begin;
    const Font* runFont = nullptr;
    bool runIsThai = false;
    for (std::size_t next = runBegin; next < end;) {
        const std::size_t at = next;
        const char32_t character = NextCharacter(text.plain, next);
        const Font* font = EmojiFont(family, text.plain.substr(0, end), at, next);
        // A mark stays in the run of the letter before it when that font has it, even if another
        // font comes first in the chain, so that both are shaped together.
        if (!font && base::IsMark(character) && runFont && runFont->GlyphOf(character)) continue;

        if (!font) font = family.For(character, bold);
        if (font == runFont && base::IsThai(character) == runIsThai) continue;
        // The run that ends here is shaped and the next begins at this character. In two Latin
        // letters followed by two Thai ones of three bytes each, bytes 0 to 2 are shaped at the
        // first Thai letter, and bytes 2 to 8 after the loop. The first call has no font yet and
        // adds nothing.
        ShapeRun(runFont, span, std::exchange(runBegin, at), at);
        runFont = font;
        runIsThai = base::IsThai(character);
    }
    ShapeRun(runFont, span, runBegin, end);
}

void ShapedText::ShapeRun(const Font* font, std::uint32_t span, std::size_t begin, std::size_t end) {
    if (!font) return;
    for (const Font::Glyph& glyph : font->Shape(text.plain, begin, end)) glyphs.push_back({glyph, font, span});
}

bool ShapedText::BeginsWord(const Glyph& glyph) const {
    // The list has an entry even for an empty text, so being empty can only mean that it was not
    // made yet.
    if (wordStarts.empty()) wordStarts = Service<LineBreaker>().WordStarts(text.plain);
    return wordStarts[glyph.cluster];
}

float ShapedText::OffsetOf(std::size_t byte) const {
    float offset = 0.f;
    for (const Glyph& glyph : glyphs) {
        // Sums the advances, in ems, of the glyphs whose letters begin before the byte, whatever
        // their order in the list. With advances of .5, .6 and .4 at bytes 0, 1 and 2, the offset
        // of byte 2 is 1.1.
        if (glyph.cluster < byte) offset += glyph.advance;
    }
    return offset;
}

}  // namespace engine
