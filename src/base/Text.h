#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere, but the game's length limits count UTF-16 units. Bad bytes read as U+FFFD.
namespace base {

bool IsValidUtf8(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);

/// Half a surrogate pair is dropped.
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(std::u32string_view codePoints);

int Utf16Length(std::string_view text);

/// The start of the text, at most `units` long. It never ends inside a character.
std::string_view Utf16Prefix(std::string_view text, int units);

bool IsLetter(char32_t c);
/// A vowel, tone mark or accent that sits on the letter before it.
bool IsMark(char32_t c);
bool IsDigit(char32_t c);
bool IsWhiteSpace(char32_t c);
constexpr bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

/// Without the Unicode white space at either end.
std::string_view Trim(std::string_view text);

/// The same in every culture.
std::string ToLower(std::string_view text);

/// Dictionary order for Thai and English: negative, zero or positive.
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

}  // namespace base
