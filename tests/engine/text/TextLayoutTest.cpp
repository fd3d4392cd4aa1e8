/*
 * Checks how text is shaped, broken into lines, aligned and fitted, with Thai, emoji and malformed
 * input. The helpers shape a string with the fixture's shared style and return its lines, its
 * width or the box of its ink, so a change to style affects the helper calls after it. Limits are
 * often measured with WidthOf instead of written as numbers, which keeps them valid for other font
 * metrics.
 */
#include "engine/text/TextLayout.h"

#include "engine/ContentTest.h"
#include "engine/text/FontFamily.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public test::ContentTest {
protected:
    std::vector<std::string> Lines(std::string_view text, float width) const {
        const ShapedText shaped(text, style);
        const auto lines = TextLayout(shaped, style, width).Lines();
        // Copied into strings of their own, so the result does not depend on shaped, which ends
        // with this call.
        return {lines.begin(), lines.end()};
    }

    // The limit is far wider than the test strings, so nothing wraps and the result is their
    // natural width.
    float WidthOf(std::string_view text) const { return TextLayout(ShapedText(text, style), style, 1e6f).Size().x; }

    /// The box around the glyphs' own outlines.
    Rect InkOf(std::string_view text, const Rect& box) const {
        const ShapedText shaped(text, style);
        Bounds ink;
        for (const auto& [glyph, origin, size] : TextLayout::Fitted(shaped, style, box.Size()).Place(box)) {
            const DistanceField field = glyph->font->Draw(glyph->id);
            // A glyph without texels, such as a space, has no ink and would stretch the box.
            if (field.texels.empty()) continue;
            // The field extends past the outline by Reach on each side, so both corners are moved
            // inwards by that much.
            for (const auto corner : {field.origin + field.Reach, field.origin + field.size - field.Reach}) {
                // Field coordinates are in texels; size / TexelsPerEm brings them to the scale of
                // the layout.
                ink.Include(Vec3(origin + Vec2(corner) * (size / field.TexelsPerEm), 0.f));
            }
        }
        return {ink.min, ink.max};
    }

    TextStyle style{.fontSize = 40.f};
};

TEST_F(TextLayoutTest, BreaksLinesBetweenWords) {
    // Thai puts no spaces between words. The width ends inside the last word, so the break falls
    // back to where that word begins.
    EXPECT_THAT(Lines("ยังไม่มีภารกิจในหมวดนี้", WidthOf("ยังไม่มีภารกิจในหม")), ElementsAre("ยังไม่มีภารกิจใน", "หมวดนี้"));
    // Both spaces at the break vanish: neither line keeps one.
    EXPECT_THAT(Lines("one two  three", WidthOf("one two")), ElementsAre("one two", "three"));
    // A final line break opens one more, empty line.
    EXPECT_THAT(Lines("a\n\nb\n", 1000.f), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Lines("ที่นี่", 1.f), ElementsAre("ที่", "นี่")) << "a letter never parts from its marks";
    EXPECT_THAT(Lines("หมุนทีละ", WidthOf("หมุนที")), ElementsAre("หมุน", "ทีละ")) << "a word the dictionary lacks";
    style.wrap = false;
    EXPECT_THAT(Lines("one two", 1.f), ElementsAre("one two"));
}

TEST_F(TextLayoutTest, ReadsOnlyWellFormedTags) {
    // Closing tags may cross, as the first case shows. A stray closing tag, a missing value, a
    // colour by name and a size of 0 do not count as tags and stay in the text.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<i>b</b></i><color=#ff000080>c</color><size=20>d</size>", "abcd"},
        {"< 1/3 >", "< 1/3 >"},
        {"<<b>x</b>", "<x"},
        {"</b><color><color=red><size=0><size><>", "</b><color><color=red><size=0><size><>"},
        {"<b></b>", ""},
    };
    for (const auto [tagged, plain] : cases) EXPECT_EQ(ShapedText(tagged, style).Plain(), plain);
    // Size 20 is half the style's 40, so the width halves too.
    EXPECT_FLOAT_EQ(WidthOf("<size=20>Gold</size>"), WidthOf("Gold") / 2);
    EXPECT_GT(WidthOf("<b>Gold</b>"), WidthOf("Gold"));
    style.rich = false;
    EXPECT_EQ(ShapedText("<b>a</b>", style).Plain(), "<b>a</b>");
}

TEST_F(TextLayoutTest, HasEveryGlyphOfTheGameAndSurvivesBadBytes) {
    for (const char32_t c : std::u32string_view(U"ก๙·–—−×÷…•→✕✔♫‘’")) EXPECT_TRUE(Service<FontFamily>().Has(c)) << +c;
    EXPECT_FALSE(Service<FontFamily>().Has(U'漢'));
    // The zero-width space may take no visible room; half a unit is allowed for rounding.
    EXPECT_NEAR(WidthOf("กา\u200bน้ำ"), WidthOf("กาน้ำ"), .5f);
    // A tone mark without a letter, bytes that are not UTF-8, cut-off sequences and a character
    // the fonts lack must still give some lines.
    EXPECT_FALSE(Lines("่\xff\xe0\xb8 漢\xe0", 30.f).empty());
    EXPECT_FALSE(Font::Load("not a font"));
}

TEST_F(TextLayoutTest, ShapesEachEmojiAsOneColourGlyph) {
    const Font* emoji = Service<FontFamily>().Emoji();
    ASSERT_TRUE(emoji && emoji->IsColored());
    const std::pair<const char*, const char*> cases[] = {
        {"😀", "plain"},
        {"👍🏽", "with a skin tone"},
        {"👨‍👩‍👧‍👦", "a family"},
        {"👩🏽‍💻", "a toned person at work"},
        {"🇹🇭", "a flag"},
        {"🏴󠁧󠁢󠁳󠁣󠁴󠁿", "a region's flag"},
        {"1️⃣", "a keycap"},
        {"❤️", "a heart asked to be a picture"},
    };
    for (const auto [text, what] : cases) {
        // Between a Thai and a Latin letter, a total of three glyphs proves that the whole
        // sequence became one, and that the letter after it left the emoji font again.
        const ShapedText shaped(fmt::format("ก{}a", text), style);
        ASSERT_EQ(shaped.Glyphs().size(), 3u) << what;
        const ShapedText::Glyph& glyph = shaped.Glyphs()[1];
        EXPECT_EQ(glyph.font, emoji) << what;
        EXPECT_GT(glyph.advance, .9f) << what;
        EXPECT_NE(shaped.Glyphs()[2].font, emoji) << what;
    }
    // These stay ordinary text: a digit and a sign without a request for a picture, a heart that
    // asks for text style, and letters joined by a zero-width joiner.
    for (const char* text : {"1", "©", "❤︎", "a‍b"}) {
        for (const auto& glyph : ShapedText(text, style).Glyphs()) EXPECT_NE(glyph.font, emoji) << text;
    }
    EXPECT_EQ(ShapedText("🇹🇭🇯🇵", style).Glyphs().size(), 2u) << "flags pair their letters from the left";
    EXPECT_FALSE(emoji->Paint(ShapedText("😀", style).Glyphs()[0].id).image.bytes.empty());
}

TEST_F(TextLayoutTest, StacksToneMarksAndCentresALineInALowBox) {
    const Rect box{{0.f, -20.f}, {500.f, 20.f}};
    // The first string has a tone mark above its vowel, the second just the vowel, so its ink must
    // reach clearly higher.
    EXPECT_GT(InkOf("ที่", box).max.y, InkOf("ที", box).max.y + 4.f);
    style.truncate = true;
    for (const Align align : {Align::TopLeft, Align::Center, Align::Bottom}) {
        style.align = align;
        // The box is 40 high, no more than the font size. Whatever the alignment, the ink's centre
        // stays within 3 units of the box's centre at 0.
        EXPECT_NEAR(InkOf("กาง Hit", box).Center().y, 0.f, 3.f);
    }
}

TEST_F(TextLayoutTest, BestFitShrinksOnlyAsFarAsNeededAndAllowed) {
    style.minFontSize = 14.f;
    const auto fitted = [&](std::string_view text, Vec2 box) {
        return TextLayout::Fitted(ShapedText(text, style), style, box).FontSize();
    };
    // Text that fits keeps its 40.
    EXPECT_FLOAT_EQ(fitted("Play", {500.f, 40.f}), 40.f);
    // The box has height for several lines, but half the word's width forces half the size.
    EXPECT_FLOAT_EQ(fitted("Resonance", {WidthOf("Resonance") / 2, 200.f}), 20.f) << "sooner than split the word";
    // The size stops at the minimum of 14, even for text too long for the box.
    EXPECT_FLOAT_EQ(fitted("far too long for this box", {30.f, 20.f}), 14.f);
}

}  // namespace
}  // namespace engine
