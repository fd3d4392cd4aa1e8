#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A text without its tags, and what they said of each stretch of it.
struct RichText {
    /// It lasts until the next one begins.
    struct Span {
        std::size_t begin = 0;
        bool bold = false, italic = false;
        std::optional<Color> color = {};
        std::optional<float> size = {};
    };

    /// Reads <b>, <i>, <color=#rrggbb[aa]> and <size=20>. Anything else stays in the text, as does a closing tag that
    /// closes nothing.
    static RichText Parse(std::string_view tagged);

    static RichText Literal(std::string_view text) { return {std::string(text), {Span{}}}; }

    std::string plain;
    std::vector<Span> spans;
};

}  // namespace engine
