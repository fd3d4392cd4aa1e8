#pragma once

#include <optional>
#include <string>

namespace engine {

/// A key by its place on the keyboard (its USB usage number), so that W walks forward under a Thai layout too.
enum class Key {
    // clang-format off
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    LeftCtrl = 224, LeftShift, LeftAlt, LeftMeta, RightCtrl, RightShift, RightAlt, RightMeta,
    // clang-format on
};

/// Every key of a keyboard has a number below this, also those without a name above.
inline constexpr int KeyCount = 512;

/// "W", "1", "Enter", "Left Shift" or "LeftShift", in any case.
std::optional<Key> KeyNamed(std::string name);

}  // namespace engine
