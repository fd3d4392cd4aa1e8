#pragma once

#include <string>

namespace core {

/// Overwrites rude Thai and English words with asterisks, one for each character.
struct ChatFilter {
    static std::string Mask(std::string_view text);
    static bool HasRudeWords(std::string_view text) { return Mask(text) != text; }
};

}  // namespace core
