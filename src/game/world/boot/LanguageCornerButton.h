#pragma once

namespace game {

/// The bar at the top right of the boot scene that switches between Thai and English.
struct LanguageCornerButton {
    /// After the first scene: builds the bar now, and again whenever the boot scene comes back.
    static void Hook();
};

}  // namespace game
