#pragma once

#include <string>

namespace game {

/// How large this device draws every canvas that scales with the screen.
struct UiScale {
    static constexpr float Default = .85f;

    static float Value();
    static void SetValue(float value);
    /// The next larger step, and after the largest the smallest.
    static void Next();
    static void Reset();
    static std::string Label();

    static void Apply();
};

}  // namespace game
