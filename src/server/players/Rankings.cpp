/*
 * Turns a player's standing into the rows the leaderboards are read from, and reads a page of one
 * board back. Place only builds statements and leaves the writing to its caller; Top reads the
 * first places and then the player's own. Both go by one map of boards, so a board that can be
 * asked for is also one that Place fills.
 */
#include "server/players/Rankings.h"

#include "net/Protocol.h"
#include "server/web/Response.h"

namespace server::Rankings {
namespace {

constexpr std::int64_t MostEntries = 100;

const std::map<std::string, std::int64_t Standing::*> boards{
    {"tamer_level", &Standing::tamerScore},
    {"partner_power", &Standing::powerScore},
};

// An unchanged standing fails the WHERE and rewrites no row.
constexpr std::string_view SetStanding = R"(
    INSERT INTO standings VALUES ($1, $2, $3, $4) ON CONFLICT (player_id)
    DO UPDATE SET name = $2, gender = $3, level = $4
    WHERE standings.name <> $2 OR standings.gender <> $3 OR standings.level <> $4)";

constexpr std::string_view SetScore = R"(
    INSERT INTO scores VALUES ($1, $2, $3) ON CONFLICT (player_id, board)
    DO UPDATE SET score = $3 WHERE scores.score <> $3)";

// The order must agree with what OwnPlace counts, higher scores first and then smaller player ids,
// or a player's own rank could differ from the one in the list.
constexpr std::string_view FirstPlaces = R"(
    SELECT player_id, name, score, level, gender FROM scores JOIN standings USING (player_id)
    WHERE board = $1 ORDER BY score DESC, player_id LIMIT $2)";

// Two counts, because each is then one run of the index.
constexpr std::string_view OwnPlace = R"(
    SELECT 1 + (SELECT COUNT(*) FROM scores WHERE board = $1 AND score > own.score)
             + (SELECT COUNT(*) FROM scores WHERE board = $1 AND score = own.score AND player_id < $2), own.score
    FROM scores AS own WHERE own.board = $1 AND own.player_id = $2)";

}  // namespace

std::vector<Statement> Place(const std::string& playerId, const Standing& standing) {
    std::vector<Statement> statements{{SetStanding, {playerId, standing.name, standing.gender, standing.level}}};
    for (const auto& [board, score] : boards) statements.push_back({SetScore, {playerId, board, standing.*score}});
    return statements;
}

base::Result<Page> Top(Database& database, const std::string& board, std::int64_t limit, const std::string& playerId) {
    if (!boards.contains(board)) return Refuse(net::ErrorCodes::InvalidParameters, "There is no such board");
    // A limit of 0 becomes 1, and one of 5000 becomes 100.
    const auto first = database.Read({FirstPlaces, {board, std::clamp<std::int64_t>(limit, 1, MostEntries)}});
    if (!first) return base::Fail(first);
    // With scores of 90, 70 and 70, the second 70 by player id gets 1 + 1 + 1, which is place 3.
    const auto own = database.Read({OwnPlace, {board, playerId}});
    if (!own) return base::Fail(own);

    Page page;
    for (const Row& row : *first) {
        page.entries.push_back({.rank = static_cast<int>(page.entries.size()) + 1,
                                .playerId = row.Text(0),
                                .name = row.Text(1),
                                .score = row.Integer(2),
                                .level = static_cast<int>(row.Integer(3)),
                                .gender = row.Text(4)});
    }
    // A player with no score on this board has no row, and page.me keeps its defaults.
    for (const Row& row : *own)
        page.me = {.found = true, .rank = static_cast<int>(row.Integer(0)), .score = row.Integer(1)};
    return page;
}

}  // namespace server::Rankings
