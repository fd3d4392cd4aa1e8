#include "engine/text/FontFamily.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr std::array MainFonts{"Fonts/Mitr-Regular", "Fonts/Mitr-Medium"};
constexpr std::array FallbackFonts{"Fonts/NotoSansThai-Regular", "Fonts/DejaVuSans"};

void Append(std::vector<std::shared_ptr<Font>>& chain, std::string_view path) {
    const auto font = Assets::Load<Font>(path);
    if (!font) return Log::Error("[Tirvast] {}", font.error().message);
    chain.push_back(*font);
}

}  // namespace

FontFamily::FontFamily() {
    for (std::size_t weight = 0; weight < chains.size(); ++weight) {
        Append(chains[weight], MainFonts[weight]);
        for (const char* fallback : FallbackFonts) Append(chains[weight], fallback);
    }
}

const Font* FontFamily::For(char32_t character, bool bold) const {
    const auto& chain = chains[bold];
    for (const auto& font : chain) {
        if (font->GlyphOf(character)) return font.get();
    }
    return chain.empty() ? nullptr : chain.front().get();
}

bool FontFamily::Has(char32_t character) const {
    const Font* font = For(character, false);
    return font && font->GlyphOf(character);
}

}  // namespace engine
