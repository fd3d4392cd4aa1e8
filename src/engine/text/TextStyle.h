#pragma once

#include "engine/text/Align.h"

namespace engine {

class Fields;

/// How a text is set in its box.
struct TextStyle {
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;

    float fontSize = 28.f;
    Align align = Align::Center;
    bool bold = false, italic = false;
    /// Whether tags are read. Switch it off for whatever a player or the server wrote.
    bool rich = true;
    bool wrap = true;
    /// Whether lines that run out of the box are left out. The first never is.
    bool truncate = false;
    float lineSpacing = 1.f;
    /// Best fit: above 0, the text shrinks as far as this size to fit its box.
    float minFontSize = 0.f;
};

}  // namespace engine
