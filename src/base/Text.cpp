/*
 * Converts, measures, cuts and compares UTF-8 text with the help of ICU. The walks over UTF-8 go
 * through one decoder, which moves an offset forward a character at a time; validation sees its
 * error value, while the other walks get U+FFFD in its place. Text built from code points passes
 * through one encoder, which drops what UTF-8 cannot hold. Functions that return a `string_view`
 * cut a piece out of the caller's text, so that text must outlive the result.
 */
#include "base/Text.h"

#include <memory>

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace base {
namespace {

/// Reads the character at `offset` and steps past it. Negative for bytes that are not UTF-8.
UChar32 NextOrError(std::string_view text, std::size_t& offset) {
    UChar32 c;
    // The macro moves `offset` forward even over a bad byte, which is why the loops that call this
    // always end.
    U8_NEXT(text.data(), offset, text.size(), c);
    return c;
}

char32_t Next(std::string_view text, std::size_t& offset) {
    const UChar32 c = NextOrError(text, offset);
    return c < 0 ? U'\uFFFD' : c;
}

void AppendUtf8(std::string& text, char32_t c) {
    // The unsafe append below checks nothing, so surrogates and values above U+10FFFF have to be
    // turned away first.
    if (U_IS_SURROGATE(c) || c > UCHAR_MAX_VALUE) return;
    char bytes[U8_MAX_LENGTH];
    std::size_t count = 0;
    U8_APPEND_UNSAFE(bytes, count, c);
    text.append(bytes, count);
}

// Built on the first call and then shared by later comparisons.
const icu::Collator& CaseBlindCollator() {
    static const auto collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        // Secondary strength ignores case but still tells accents and tone marks apart.
        made->setStrength(icu::Collator::SECONDARY);
        return made;
    }();
    return *collator;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (NextOrError(text, offset) < 0) return false;
    }
    return true;
}

std::u16string ToUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    // The length is passed along, so a zero character inside the text does not cut it short.
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
    return codePoints;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t offset = 0; offset < units.size();) {
        char32_t c;
        // A proper pair comes out as one code point. A lone half comes out as itself, and
        // AppendUtf8 then drops it.
        U16_NEXT(units, offset, units.size(), c);
        AppendUtf8(text, c);
    }
    return text;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) AppendUtf8(text, c);
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    // A character above U+FFFF takes two units, any other takes one: "a" and an emoji together
    // count 3.
    for (std::size_t offset = 0; offset < text.size();) units += U16_LENGTH(Next(text, offset));
    return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const int needed = U16_LENGTH(Next(text, offset));
        // With "a", an emoji and `units` 2, the "a" leaves 1; the emoji needs 2, so the cut falls
        // before it and "a" is returned.
        if (needed > units) return text.substr(0, start);
        units -= needed;
    }
    return text;
}

bool IsLetter(char32_t c) {
    return u_isalpha(c);
}

bool IsMark(char32_t c) {
    return U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK;
}

bool IsDigit(char32_t c) {
    return u_isdigit(c);
}

bool IsWhiteSpace(char32_t c) {
    return u_isUWhiteSpace(c);
}

std::string_view Trim(std::string_view text) {
    // Both start at the end of the text, so text that is all white space, or empty, gives an empty
    // piece.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(Next(text, offset))) continue;
        begin = std::min(begin, start);
        // Moves on only after a character that is not white space, so inner spaces stay and
        // trailing ones are left out.
        end = offset;
    }
    return text.substr(begin, end - begin);
}

std::string ToLower(std::string_view text) {
    std::string lower;
    // Maps one character to one character without regard to locale.
    for (std::size_t offset = 0; offset < text.size();) AppendUtf8(lower, u_tolower(Next(text, offset)));
    return lower;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    return CaseBlindCollator().compareUTF8(a, b, status);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // Compares lower-cased text, not collation keys as CompareIgnoringCase does. An empty `part`
    // is found in any text.
    return ToLower(text).contains(ToLower(part));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // For "a,,b" split at the comma the pieces are "a", an empty one and, after the loop, "b".
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

}  // namespace base
