/*
 * Reads a player's state with its revision and builds the statement that stores the next state,
 * which takes effect only while that revision still stands.
 */
#include "server/players/Records.h"

namespace server::Records {

base::Result<Stored> Read(Database& database, const std::string& playerId) {
    const auto rows = database.Read({"SELECT state, revision FROM records WHERE player_id = $1", {playerId}});
    if (!rows) return base::Fail(rows);
    return rows->empty() ? Stored() : Stored{rows->front().Text(0), rows->front().Integer(1)};
}

Statement Replace(const std::string& playerId, std::int64_t revision, std::string state) {
    // From revision 0 the row is inserted as 1. A second write from 0 then conflicts, finds 1
    // instead of 0 and changes nothing.
    return Guard({R"(INSERT INTO records VALUES ($1, $2 + 1, $3) ON CONFLICT (player_id)
                     DO UPDATE SET revision = $2 + 1, state = $3 WHERE records.revision = $2)",
                  {playerId, revision, std::move(state)}});
}

}  // namespace server::Records
