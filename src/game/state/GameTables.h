#pragma once

#include "core/tables/Tables.h"

namespace game {

/// The tables that ship with the game, read on first use.
const core::Tables& GameTables();

}  // namespace game
