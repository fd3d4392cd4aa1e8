#pragma once

#include <string>
#include <vector>

#include "base/Ticks.h"
#include "server/storage/Database.h"

// Gems that an operator gives to a player. They wait for the player's next "load": at any other moment the game would
// find its record changed and reload its scene.
namespace server::Grants {

inline constexpr int MostGems = 1'000'000;

base::Result<> Give(Database& database, const std::string& playerId, int gems, base::Ticks now);

struct Waiting {
    int gems = 0;
    std::vector<Statement> take;  // To be written together with the record that took them.
};

base::Result<Waiting> WaitingFor(Database& database, const std::string& playerId, base::Ticks now);

}  // namespace server::Grants
