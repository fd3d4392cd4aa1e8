#pragma once

#include "game/online/panel/SocialAction.h"

namespace game {

/// One line of the social window's list.
struct SocialEntry {
    enum class Kind { Player, Plain, Header, Note };

    Kind kind;
    std::string text;
    /// A smaller line under the text.
    std::string sub = {};
    Color color = Color::White;
    std::vector<SocialAction> actions = {};
};

}  // namespace game
