/*
 * Brings a store's tables to the newest layout by running the numbered lists of SQL it has not
 * had. The migrations table gets one row for each list that has run, so its row count is also the
 * number of the last one. A list is written together with its row, which leaves the store either
 * before or after a migration and not halfway. The SQL has to suit both SQLite and PostgreSQL.
 */
#include "server/storage/Migrations.h"

namespace server {
namespace {

// A migration's number is its place here, from 1. One that has shipped never changes. Times are ticks.
const std::vector<std::vector<std::string_view>> migrations{
    {
        "CREATE TABLE players (id TEXT PRIMARY KEY, created_at BIGINT NOT NULL)",
        R"(CREATE TABLE tokens (
            hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players, created_at BIGINT NOT NULL))",
        R"(CREATE TABLE passwords (
            player_id TEXT PRIMARY KEY REFERENCES players, username TEXT NOT NULL,
            folded_username TEXT NOT NULL UNIQUE, hash TEXT NOT NULL))",
        R"(CREATE TABLE identities (
            provider TEXT NOT NULL, subject TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES players,
            PRIMARY KEY (provider, subject)))",
        R"(CREATE TABLE player_values (
            player_id TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, content TEXT NOT NULL,
            PRIMARY KEY (player_id, name)))",
        R"(CREATE TABLE records (
            player_id TEXT PRIMARY KEY REFERENCES players, revision BIGINT NOT NULL, state TEXT NOT NULL))",
        R"(CREATE TABLE standings (
            player_id TEXT PRIMARY KEY REFERENCES players,
            name TEXT NOT NULL, gender TEXT NOT NULL, level BIGINT NOT NULL))",
        R"(CREATE TABLE scores (
            player_id TEXT NOT NULL REFERENCES players, board TEXT NOT NULL, score BIGINT NOT NULL,
            PRIMARY KEY (player_id, board)))",
        "CREATE INDEX scores_in_order ON scores (board, score DESC, player_id)",
        R"(CREATE TABLE grants (
            id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players, gems BIGINT NOT NULL,
            granted_at BIGINT NOT NULL, taken_at BIGINT))",
        "CREATE INDEX grants_of_player ON grants (player_id)",
        R"(CREATE TABLE reports (
            id TEXT PRIMARY KEY, made_at BIGINT NOT NULL, reporter TEXT NOT NULL REFERENCES players,
            details TEXT NOT NULL))",
        "CREATE INDEX reports_in_order ON reports (made_at)",
    },
    {
        R"(CREATE TABLE ties (
            player_id TEXT NOT NULL REFERENCES players, other_id TEXT NOT NULL REFERENCES players, kind TEXT NOT NULL,
            PRIMARY KEY (player_id, other_id)))",
        "CREATE INDEX ties_to_player ON ties (other_id)",
    },
    {
        "CREATE TABLE nodes (id BIGINT PRIMARY KEY, url TEXT NOT NULL)",
        R"(CREATE TABLE rooms (
            name TEXT PRIMARY KEY, node_id BIGINT NOT NULL REFERENCES nodes ON DELETE CASCADE,
            is_full BIGINT NOT NULL))",
    },
};

}  // namespace

// The table that keeps count is made first, so that a new store can be read in the same way as an
// old one.
base::Result<> Migrate(Database& database) {
    const auto done =
        base::IfOk(database.Write({{"CREATE TABLE IF NOT EXISTS migrations (number BIGINT PRIMARY KEY)"}}),
                   [&](Written) { return database.Read({"SELECT COUNT(*) FROM migrations"}); });
    if (!done) return base::Fail(done);

    // COUNT gives one row even for an empty table, so a new store has 0. The count equals the last
    // number because migrations run in order and without gaps.
    const std::int64_t had = done->front().Integer(0);
    if (had > std::ssize(migrations)) return base::Fail("it was written by a newer server");
    // With three lists and a count of 1, this runs numbers 2 and 3, from places 1 and 2 of the
    // vector. A count of 3 runs nothing, and 4 was refused above.
    for (std::int64_t number = had + 1; number <= std::ssize(migrations); ++number) {
        // The guard drops a migration that another process has run meanwhile.
        std::vector statements{Guard({"INSERT INTO migrations VALUES ($1) ON CONFLICT DO NOTHING", {number}})};
        // These follow the guard, so no CREATE TABLE is reached when its table exists already.
        for (const std::string_view sql : migrations[number - 1]) statements.push_back({sql});
        // A dropped write is no failure, and the loop goes on with the next number. An error stops
        // it, since later lists may build on this one.
        if (const auto written = database.Write(statements); !written) return base::Fail(written);
    }
    return {};
}

}  // namespace server
