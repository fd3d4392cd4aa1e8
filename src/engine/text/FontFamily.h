#pragma once

#include <array>
#include <mutex>

#include "engine/text/Font.h"

namespace engine {

/// The fonts of all text: one face in two weights, and behind it others for the characters that it lacks, the last
/// of them a colour font for emoji. A service.
class FontFamily {
public:
    FontFamily();

    /// The first font that has the character, else the main one. Null only when the fonts failed to load.
    const Font* For(char32_t character, bool bold) const;

    bool Has(char32_t character) const;

    /// Loaded at the first emoji, since it is large and most texts have none. Null while it is not here.
    const Font* Emoji() const;

private:
    /// Regular, then bold.
    std::array<std::vector<std::shared_ptr<Font>>, 2> chains;
    mutable std::mutex emojiLoading;
    mutable std::shared_ptr<Font> emoji;
};

}  // namespace engine
