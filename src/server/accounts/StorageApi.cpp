/*
 * Loads and saves texts that belong to the calling player, one row for each player and key.
 * ForPlayer wraps both handlers, so the player id in the queries comes from the token and not from
 * the body. Arguments are read first, and Checked must pass before the database is used.
 */
#include "server/accounts/StorageApi.h"

#include "net/Protocol.h"
#include "server/accounts/PlayerCall.h"

namespace server {
namespace {

using namespace net::ErrorCodes;

constexpr std::int64_t MostKeys = 8;
constexpr std::size_t MostKeyBytes = 64;
constexpr std::size_t MostValueBytes = 256 * 1024;

base::Result<Response> Load(Database& database, PlayerCall& call) {
    const auto keys = call.arguments.Texts("keys", MostKeys, MostKeyBytes);
    const auto rows = base::IfOk(call.arguments.Checked(), [&] {
        return database.Read({"SELECT name, content FROM player_values WHERE player_id = $1", {call.playerId}});
    });
    if (!rows) return base::Fail(rows);

    base::Json values = base::Json::object();
    // The query fetches all the player's rows and the requested keys are picked here; a key with
    // no row is left out of the answer.
    for (const Row& row : *rows) {
        if (std::ranges::count(keys, row.Text(0)) > 0) values[row.Text(0)] = row.Text(1);
    }
    return JsonResponse({{"values", values}});
}

base::Result<Response> Save(Database& database, PlayerCall& call) {
    const auto values = call.arguments.TextsByKey("values", MostKeyBytes, MostValueBytes);
    if (const auto checked = call.arguments.Checked(); !checked) return base::Fail(checked);

    std::vector<Statement> statements;
    for (const auto& [key, value] : values) {
        // The count skips the key being written, so a player with 8 keys can still overwrite one,
        // as 7 others are fewer than 8. A ninth key meets 8 others, selects nothing and is
        // dropped.
        statements.push_back(Guard({R"(
            INSERT INTO player_values SELECT $1, $2, $3
            WHERE (SELECT COUNT(*) FROM player_values WHERE player_id = $1 AND name <> $2) < $4
            ON CONFLICT (player_id, name) DO UPDATE SET content = $3)",
                                    {call.playerId, key, value, MostKeys}}));
    }
    const auto written = database.Write(statements);
    if (written == Written::Dropped) return Refuse(TooLarge, fmt::format("A player can keep {} keys", MostKeys));
    return base::IfOk(written, [](Written) { return Acknowledgement(); });
}

}  // namespace

void AddStorageRoutes(Router& router, AccountStore& accounts, Database& database) {
    // std::ref keeps the bound handler from copying the database, which must therefore outlive the
    // router.
    router.Post(net::Routes::StorageLoad, ForPlayer(accounts, std::bind_front(Load, std::ref(database))));
    router.Post(net::Routes::StorageSave, ForPlayer(accounts, std::bind_front(Save, std::ref(database))));
}

}  // namespace server
