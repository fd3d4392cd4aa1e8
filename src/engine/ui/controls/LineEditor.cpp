/*
 * Turns keystrokes into edits of one line, held as code points. The selection lies between caret
 * and anchor, and is empty when they are equal. Insert and Erase both finish through MoveTo, which
 * leaves nothing selected.
 */
#include "engine/ui/controls/LineEditor.h"

#include "base/Text.h"
#include "engine/input/Clipboard.h"

namespace engine {

void LineEditor::Take(const Keystroke& stroke, const Rules& rules) {
    if (!stroke.key) return Insert(stroke.text, rules);
    const auto [low, high] = Selection();
    // Without shift, an arrow key leaves a selection at its near end and moves no further.
    const bool collapses = low != high && !stroke.shift;
    switch (*stroke.key) {
        case Key::Left: return MoveTo(collapses ? low : Before(caret), stroke.shift);
        case Key::Right: return MoveTo(collapses ? high : After(caret), stroke.shift);
        case Key::Home: return MoveTo(0, stroke.shift);
        case Key::End: return MoveTo(characters.size(), stroke.shift);
        // As Thai typists expect, a mark goes before its letter does.
        case Key::Backspace: return Erase(caret > 0 ? caret - 1 : 0);
        case Key::Delete: return Erase(After(caret));
        default:
            if (stroke.control) TakeShortcut(*stroke.key, rules);
    }
}

void LineEditor::TakeShortcut(Key key, const Rules& rules) {
    if (key == Key::A) return SelectAll();
    if (key == Key::V) {
        if (const auto pasted = Clipboard::Text()) Insert(*pasted, rules);
        return;
    }
    const auto [low, high] = Selection();
    // A secret text can be neither copied nor cut, though it can be pasted into.
    if ((key != Key::C && key != Key::X) || low == high || rules.secret) return;
    Clipboard::SetText(base::ToUtf8(characters.substr(low, high - low)));
    if (key == Key::X) Erase(caret);
}

void LineEditor::Insert(std::string_view text, const Rules& rules) {
    // Given the caret itself, this removes the selection, or nothing if there is none.
    Erase(caret);
    std::u32string added = base::ToUtf32(text);
    // Must come before control characters are dropped, or words on separate lines would run
    // together. A carriage return with a newline thus leaves one space.
    std::ranges::replace_if(added, [](char32_t c) { return c == '\n' || c == '\t'; }, ' ');
    std::erase_if(added, [](char32_t c) { return c < ' ' || c == '\x7f'; });
    // Counted after the selection is gone: with a limit of 256 and 250 units left, a paste of 10
    // is cut to 6.
    const int room = std::max(rules.limit - base::Utf16Length(base::ToUtf8(characters)), 0);
    added = base::ToUtf32(base::Utf16Prefix(base::ToUtf8(added), room));
    characters.insert(caret, added);
    MoveTo(caret + added.size());
}

void LineEditor::Erase(std::size_t place) {
    // Without a selection, one is made up to the given place and then erased like any other.
    if (caret == anchor) anchor = place;
    const auto [low, high] = Selection();
    characters.erase(low, high - low);
    MoveTo(low);
}

void LineEditor::MoveTo(std::size_t place, bool selecting) {
    caret = place;
    if (!selecting) anchor = place;
}

void LineEditor::SelectAll() {
    anchor = 0;
    caret = characters.size();
}

std::size_t LineEditor::Before(std::size_t place) const {
    // With a letter at 0 and its mark at 1, going back from 2 passes the mark and stops at 0.
    while (place > 0 && base::IsMark(characters[--place])) {
    }
    return place;
}

std::size_t LineEditor::After(std::size_t place) const {
    // Reading at the very end is defined: a standard string gives a null character there.
    while (place < characters.size() && base::IsMark(characters[++place])) {
    }
    return place;
}

}  // namespace engine
