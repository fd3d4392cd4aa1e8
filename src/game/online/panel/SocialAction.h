#pragma once

#include "game/skin/Skin.h"

namespace game {

/// One button of a row or of the player card.
struct SocialAction {
    std::string text;
    Skin::Finish finish;
    /// Without one it cannot be pressed.
    std::function<void()> click = {};
};

}  // namespace game
