/*
 * Finds where an emoji ends by reading UTF-8 forwards through a small reader that moves only past
 * characters it accepts. Keycaps are tried first, then flags, then pictographs with their dress
 * and whatever is joined to them. Giving back the starting byte means that no emoji picture begins
 * there.
 */
#include "engine/text/EmojiSequence.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {
namespace {

constexpr char32_t AsPicture = 0xFE0F, AsText = 0xFE0E, Joiner = 0x200D, Keycap = 0x20E3;
constexpr char32_t FirstTag = 0xE0020, LastTag = 0xE007F;

/// The characters from one place on, with a look at the next without taking it.
struct Reader {
    // Gives 0 at the end of the text, which `Take` refuses, so loops stop there. Malformed bytes
    // read as U+FFFD.
    char32_t Peek() const {
        if (at >= text.size()) return 0;
        std::size_t after = at;
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text, after, text.size(), character);
        return character;
    }

    // A refused character leaves `at` where it was, so the next test sees the same one.
    bool Take(auto&& wanted) {
        const char32_t character = Peek();
        if (!character || !wanted(character)) return false;
        U8_FWD_1(text, at, text.size());
        return true;
    }

    void TakeAll(auto&& wanted) {
        while (Take(wanted)) continue;
    }

    bool Take(char32_t wanted) {
        return Take([wanted](char32_t character) { return character == wanted; });
    }

    std::string_view text;
    std::size_t at;
};

bool Has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property);
}

bool IsPictograph(char32_t character) {
    return Has(character, UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool IsSkinTone(char32_t character) {
    return Has(character, UCHAR_EMOJI_MODIFIER);
}

bool IsFlagLetter(char32_t character) {
    return Has(character, UCHAR_REGIONAL_INDICATOR);
}

bool IsKeycapBase(char32_t character) {
    return (character >= U'0' && character <= U'9') || character == U'#' || character == U'*';
}

bool IsTag(char32_t character) {
    return character >= FirstTag && character <= LastTag;
}

/// After a pictograph: how it is asked to show, its skin tone and the tags of a region's flag.
/// Whether it shows as a picture.
bool TakeDress(Reader& reader, char32_t pictograph) {
    if (reader.Take(AsText)) return false;
    const bool asked = reader.Take(AsPicture);
    const bool toned = reader.Take(IsSkinTone);
    reader.TakeAll(IsTag);
    // U+2764, a heart, shows as text by itself, so alone it gives false; followed by U+FE0F it
    // gives true.
    return asked || toned || Has(pictograph, UCHAR_EMOJI_PRESENTATION) || IsSkinTone(pictograph);
}

}  // namespace

std::size_t EmojiEnd(std::string_view text, std::size_t at) {
    Reader reader{text, at};
    const char32_t first = reader.Peek();
    // A plain digit must stay text, so without the closing keycap mark the answer is `at`. "1",
    // U+FE0F and U+20E3 end 7 bytes on; the middle one may be absent.
    if (IsKeycapBase(first)) {
        reader.Take(first);
        reader.Take(AsPicture);
        return reader.Take(Keycap) ? reader.at : at;
    }
    if (reader.Take(IsFlagLetter)) {
        // At most two letters make one flag, so four in a row are read as two emoji, 8 bytes each.
        // A lone letter is accepted too.
        reader.Take(IsFlagLetter);
        return reader.at;
    }
    if (!reader.Take(IsPictograph)) return at;
    if (!TakeDress(reader, first)) return at;
    // Tries each joiner on a copy. The reader follows only once a pictograph has come after it, so
    // a trailing joiner stays outside the emoji.
    for (Reader joined = reader; joined.Take(Joiner);) {
        const char32_t next = joined.Peek();
        if (!joined.Take(IsPictograph)) break;
        // The answer is ignored: the first pictograph has already settled that the sequence shows
        // as a picture.
        TakeDress(joined, next);
        reader = joined;
    }
    return reader.at;
}

}  // namespace engine
