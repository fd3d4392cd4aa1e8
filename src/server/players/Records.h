#pragma once

#include <string>

#include "server/storage/Database.h"

// Each player's state, as the script last left it.
namespace server::Records {

/// Empty, at revision 0, until the script has stored something.
struct Stored {
    std::string state;
    std::int64_t revision = 0;
};

base::Result<Stored> Read(Database& database, const std::string& playerId);

/// Stores the state that follows `revision`. It drops its write when another has followed first.
Statement Replace(const std::string& playerId, std::int64_t revision, std::string state);

}  // namespace server::Records
