#pragma once

#include "base/Ticks.h"
#include "server/storage/Database.h"

// What the server sees of a player outside the game's own reports, written into the player's whereabouts.
namespace server::Sightings {

/// Whether a room is that of a boss dungeon's run, as the game names them.
bool IsDungeonRoom(std::string_view roomId);

/// The player's live connection asks to join a dungeon's room. Nothing for a player with no character.
base::Result<> EnteredDungeon(Database& database, const std::string& playerId, std::string_view roomId,
                              base::Ticks now);

}  // namespace server::Sightings
