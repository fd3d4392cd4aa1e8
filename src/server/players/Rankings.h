#pragma once

#include <string>
#include <vector>

#include "core/sync/ServerResponse.h"
#include "server/progression/Standing.h"
#include "server/storage/Database.h"

// The leaderboards. Equal scores are ranked by player id, so that every player has a place of their own.
namespace server::Rankings {

/// To be written together with the record that the standing is of.
std::vector<Statement> Place(const std::string& playerId, const Standing& standing);

struct Page {
    std::vector<core::RankEntry> entries;
    core::RankMe me;
};

/// The first `limit` places of a board, and the player's own.
base::Result<Page> Top(Database& database, const std::string& board, std::int64_t limit, const std::string& playerId);

}  // namespace server::Rankings
