#pragma once

#include <string>

#include "engine/input/InputState.h"

namespace engine {

/// One line of text with a caret and a selection, and what the keys do to them. Places count code points.
class LineEditor {
public:
    struct Rules {
        /// In UTF-16 units.
        int limit;
        /// Then nothing reaches the clipboard.
        bool secret;
    };

    const std::u32string& Characters() const { return characters; }
    std::size_t Caret() const { return caret; }
    /// Both ends, the lower first.
    std::pair<std::size_t, std::size_t> Selection() const { return std::minmax(caret, anchor); }

    void Take(const Keystroke& stroke, const Rules& rules);
    /// In place of the selection, as far as the limit allows.
    void Insert(std::string_view text, const Rules& rules);
    void MoveTo(std::size_t place, bool selecting = false);
    void SelectAll();

    /// The neighbouring places where a caret may stand, which is never between a letter and its marks.
    std::size_t Before(std::size_t place) const;
    std::size_t After(std::size_t place) const;

private:
    void TakeShortcut(Key key, const Rules& rules);
    /// The selection, or without one all between the caret and `place`.
    void Erase(std::size_t place);

    std::u32string characters;
    std::size_t caret = 0, anchor = 0;
};

}  // namespace engine
