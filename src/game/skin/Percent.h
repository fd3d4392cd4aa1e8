#pragma once

#include "game/Prelude.h"

namespace game {

/// "42%", with halves rounded to even.
inline std::string Percent(float share) {
    return fmt::format("{}%", base::RoundToInt(share * 100));
}

}  // namespace game
