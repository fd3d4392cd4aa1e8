/*
 * Answers which font draws a character by walking a chain of fonts, one chain for each weight, and
 * asking the emoji font after them. The constructor fills the chains and later calls only read
 * them, while the emoji font is looked up on demand and shared by both weights. A font that fails
 * to load is logged and left out, so its chain goes on with the rest.
 */
#include "engine/text/FontFamily.h"

#include <unicode/uchar.h>

#include "engine/assets/Assets.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr std::array MainFonts{"Fonts/Mitr-Regular", "Fonts/Mitr-Medium"};
constexpr std::array FallbackFonts{"Fonts/NotoSansThai-Regular", "Fonts/DejaVuSans"};
constexpr std::string_view EmojiFont = "Fonts/NotoColorEmoji";

std::shared_ptr<Font> Loaded(std::string_view path) {
    auto font = Assets::Load<Font>(path);
    if (!font) Log::Error("[Tirvast] {}", font.error().message);
    return font ? *font : nullptr;
}

void Append(std::vector<std::shared_ptr<Font>>& chain, std::string_view path) {
    if (auto font = Loaded(path)) chain.push_back(std::move(font));
}

/// Whether only the emoji font could have it, so that other characters never load that font.
bool MayBeEmoji(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_COMPONENT) ||
           u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EXTENDED_PICTOGRAPHIC);
}

}  // namespace

FontFamily::FontFamily() {
    for (std::size_t weight = 0; weight < chains.size(); ++weight) {
        Append(chains[weight], MainFonts[weight]);
        for (const char* fallback : FallbackFonts) Append(chains[weight], fallback);
    }
}

// Glyph 0 means that a font lacks the character, so the walk goes on past it. When nothing has it,
// the first font of the chain is returned and its glyph 0 is what gets drawn.
const Font* FontFamily::For(char32_t character, bool bold) const {
    const auto& chain = chains[bold];
    for (const auto& font : chain) {
        if (font->GlyphOf(character)) return font.get();
    }
    const Font* emojiFont = MayBeEmoji(character) ? Emoji() : nullptr;
    if (emojiFont && emojiFont->GlyphOf(character)) return emojiFont;
    return chain.empty() ? nullptr : chain.front().get();
}

const Font* FontFamily::Emoji() const {
    // The method is const and yet fills a shared field, so the lock keeps two threads from writing
    // it at once. Once found, the font is never replaced, so the pointer lasts as long as the
    // family.
    const std::scoped_lock lock(emojiLoading);
    // Looked for again until it is here, since the browser game downloads it after its title.
    if (!emoji) emoji = Assets::Find<Font>(EmojiFont);
    return emoji.get();
}

bool FontFamily::Has(char32_t character) const {
    // For may return a font that lacks the character, so its glyph must be checked again.
    const Font* font = For(character, false);
    return font && font->GlyphOf(character);
}

}  // namespace engine
