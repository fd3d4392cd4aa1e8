#pragma once

#include <optional>

#include "engine/ui/Margins.h"

namespace engine {

/// What a rectangle holds on to: a point of its parent, all of it, or a line across it.
enum class Anchor {
    // clang-format off
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    Stretch,
    /// Across the full width.
    StretchTop, StretchMiddle, StretchBottom,
    /// Over the full height.
    StretchLeft, StretchCenter, StretchRight,
    // clang-format on
};

/// Where a rectangle stands in its parent, y up: `{Anchor::TopRight, {-30, -24}, {76, 76}}`. `{}` fills the parent.
struct Placement {
    Anchor anchor = Anchor::Stretch;
    /// Of the pivot, from the anchor.
    Vec2 position{};
    /// Leave it 0 along a stretched direction.
    Vec2 size{};
    /// They count along stretched directions only.
    Margins margins = {};
    /// Without one, the point that matches the anchor.
    std::optional<Vec2> pivot = {};
};

/// Fills the parent but for the margins.
constexpr Placement Inset(Margins margins) {
    return {.margins = margins};
}

/// For a child that a layout places.
constexpr Placement Sized(float width, float height) {
    return {.anchor = Anchor::Center, .size = {width, height}};
}

}  // namespace engine
