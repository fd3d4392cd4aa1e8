/*
 * Reads colours written as hexadecimal text.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of the end is
    // an error.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // "#3B241480" splits into 0x3B2414 and an alpha of 128 / 255, about .5.
    return hasAlpha ? Hex(digits >> 8, (digits & 255) / 255.f) : Hex(digits);
}

}  // namespace engine
