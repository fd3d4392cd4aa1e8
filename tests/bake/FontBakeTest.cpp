/*
 * Shrinks a colour font's pictures with WithSmallerPictures and compares the result with the
 * original, both loaded as engine fonts, glyph by glyph. An outline font has to come back byte for
 * byte, and bytes that are no whole font have to give an error. The fonts come from the game's
 * baked content, so that has to be baked first.
 */
#include "engine/text/Font.h"

#include <gmock/gmock.h>

#include "bake/fonts/SmallerPictures.h"
#include "base/Files.h"

namespace bake {
namespace {

std::string BakedFont(std::string_view name) {
    return base::ReadFile(base::ContentFolder() / "baked/fonts/Fonts" / fmt::format("{}.ttf", name)).value_or("");
}

TEST(FontBakeTest, ShrinksAColourFontsPicturesAndKeepsItsGlyphs) {
    const std::string emoji = BakedFont("NotoColorEmoji");
    const auto shrunk = WithSmallerPictures(emoji, 2);
    ASSERT_TRUE(shrunk) << shrunk.error().message;
    EXPECT_LT(shrunk->size(), emoji.size() * 2 / 3);

    const auto before = engine::Font::Load(emoji), after = engine::Font::Load(*shrunk);
    ASSERT_TRUE(before && after);
    ASSERT_TRUE((*after)->IsColored());
    for (const std::string_view text : {"😀", "👨‍👩‍👧‍👦", "🇹🇭"}) {
        const auto glyphs = (*before)->Shape(text, 0, text.size());
        // Family and flag are several code points that must join into one glyph; otherwise the [0]
        // below would compare just a piece of them.
        ASSERT_EQ(glyphs.size(), 1u) << text;
        EXPECT_EQ((*after)->Shape(text, 0, text.size())[0].id, glyphs[0].id) << text;
        const auto [large, largeOrigin, largeScale] = (*before)->Paint(glyphs[0].id);
        const auto [small, smallOrigin, smallScale] = (*after)->Paint(glyphs[0].id);
        EXPECT_NEAR(small.size.x, large.size.x / 2, 1) << text;
        EXPECT_NEAR(smallScale, largeScale / 2, 1) << text;
        // Origin and scale both halve, so their quotient is what has to stay.
        EXPECT_NEAR(smallOrigin.y / smallScale, largeOrigin.y / largeScale, .05f) << text;
        const engine::Vec4 middle = small.At(small.size / 2).Rgba(), largeMiddle = large.At(large.size / 2).Rgba();
        EXPECT_LT(glm::distance(middle, largeMiddle), .2f) << text << ": its colours stay";
    }
}

TEST(FontBakeTest, LeavesAnOutlineFontAndRefusesABrokenOne) {
    const std::string outlines = BakedFont("Mitr-Regular");
    EXPECT_EQ(WithSmallerPictures(outlines, 2).value_or(""), outlines);
    EXPECT_FALSE(WithSmallerPictures("not a font", 2));
    const std::string emoji = BakedFont("NotoColorEmoji");
    EXPECT_FALSE(WithSmallerPictures(std::string_view(emoji).substr(0, emoji.size() / 2), 2));
}

}  // namespace
}  // namespace bake
