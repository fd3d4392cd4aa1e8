#pragma once

#include "game/Prelude.h"

namespace game {

/// The player's friends, and those whom they have muted or blocked.
struct Social {
    static bool IsMuted(std::string_view id);
    static bool IsBlocked(std::string_view id);
    /// Nothing that this player says or offers is to be shown.
    static bool IsHidden(std::string_view id) { return IsMuted(id) || IsBlocked(id); }
};

}  // namespace game
