// The names of keys in the web build, which has no system table of them.
#include "engine/input/Key.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// Besides letters and digits, written as `KeyNamed` takes them: in lower case, with no spaces.
constexpr std::pair<std::string_view, Key> Named[] = {
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"escape", Key::Escape},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"space", Key::Space},
    {"home", Key::Home},
    {"pageup", Key::PageUp},
    {"delete", Key::Delete},
    {"end", Key::End},
    {"pagedown", Key::PageDown},
    {"right", Key::Right},
    {"left", Key::Left},
    {"down", Key::Down},
    {"up", Key::Up},
    {"keypadenter", Key::KeypadEnter},
    {"leftctrl", Key::LeftCtrl},
    {"leftshift", Key::LeftShift},
    {"leftalt", Key::LeftAlt},
    {"rightctrl", Key::RightCtrl},
    {"rightshift", Key::RightShift},
    {"rightalt", Key::RightAlt},
    {"leftmeta", Key::LeftMeta},
    {"rightmeta", Key::RightMeta},
};

// Brings a name to the form used in the table: "Left Shift" becomes "leftshift". Only A to Z are
// lowered, whatever the locale, and other characters stay as they are.
std::string Plain(std::string name) {
    std::erase(name, ' ');
    std::ranges::transform(name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return name;
}

}  // namespace

std::optional<Key> KeyNamed(std::string name) {
    name = Plain(std::move(name));
    // Letters have consecutive numbers in Key, so "c" is A + 2 = 6. The size is checked first, so
    // an empty name never has its first character read.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<Key>(std::to_underlying(Key::A) + (name[0] - 'a'));
    // Digits follow the order of the keyboard's row, where 0 comes after 9. "3" is Digit1 + 2,
    // while "0" needs a line of its own.
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9')
        return static_cast<Key>(std::to_underlying(Key::Digit1) + (name[0] - '1'));
    if (name == "0") return Key::Digit0;
    // Compares whole names, so a new entry in the table must be in lower case and without spaces
    // to be found. An empty name matches no entry and ends as nullopt.
    const auto named = std::ranges::find(Named, std::string_view(name), &std::pair<std::string_view, Key>::first);
    if (named == std::end(Named)) return std::nullopt;
    return named->second;
}

}  // namespace engine
