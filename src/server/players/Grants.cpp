/*
 * Stores gems given to a player as rows of grants and adds up the untaken ones, each with a
 * guarded statement that marks it taken.
 */
#include "server/players/Grants.h"

#include "base/Numbers.h"
#include "server/RandomId.h"

namespace server::Grants {

base::Result<> Give(Database& database, const std::string& playerId, int gems, base::Ticks now) {
    const Statement grant{"INSERT INTO grants VALUES ($1, $2, $3, $4, NULL)",
                          {RandomId(), playerId, gems, now.count()}};
    return base::WithoutValue(database.Write({grant}));
}

base::Result<Waiting> WaitingFor(Database& database, const std::string& playerId, base::Ticks now) {
    const auto rows =
        database.Read({"SELECT id, gems FROM grants WHERE player_id = $1 AND taken_at IS NULL", {playerId}});
    if (!rows) return base::Fail(rows);

    Waiting waiting;
    for (const Row& row : *rows) {
        // Grants of 2,000,000,000 and 1,000,000,000 stop at the largest int instead of
        // overflowing.
        waiting.gems = base::SaturatingAdd(waiting.gems, static_cast<int>(row.Integer(1)));
        // A grant that has been taken meanwhile matches no row here, so it is not taken a second
        // time.
        waiting.take.push_back(
            Guard({"UPDATE grants SET taken_at = $2 WHERE id = $1 AND taken_at IS NULL", {row.Text(0), now.count()}}));
    }
    return waiting;
}

}  // namespace server::Grants
