#pragma once

#include "game/Prelude.h"

/// Effects by key. A key is a name, and may go on with a colon and a style: an element ("hit:Fire") or a style word
/// ("head:ember"), in any letter case.
namespace game::VfxEffects {

/// A new, inactive effect; null when no recipe has the key's name.
Entity* Build(std::string_view key);

/// The key of every recipe.
std::vector<std::string_view> Keys();

}  // namespace game::VfxEffects
