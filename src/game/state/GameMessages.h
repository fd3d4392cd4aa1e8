#pragma once

#include "game/Prelude.h"

namespace game {

/// The toast bus: anything may post a one-line notice for the player.
struct GameMessages {
    static inline Event<const std::string&> Posted;

    static void Post(const std::string& text) {
        if (!text.empty()) Posted.Raise(text);
    }
    static void Post(std::string_view th, std::string_view en) { Post(Loc::T(th, en)); }
};

}  // namespace game
