#pragma once

#include "core/tables/SpawnerKind.h"

namespace game {

class SaveSession;

/// Pays the player for one kill: coins, then loot, then now and again a piece of gear.
void PayWildDrops(SaveSession& session, const core::SpawnerKind& kind);

}  // namespace game
