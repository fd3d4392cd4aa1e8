#pragma once

#include "server/Environment.h"
#include "server/accounts/PlayerCall.h"
#include "server/progression/Script.h"
#include "server/web/RateLimiter.h"

namespace server {

/// The game's one endpoint. It runs the script over the caller's stored state and answers once the new state is
/// durable; the actions that concern other players it answers itself.
class ScriptApi {
public:
    /// Told of each player whom another run of the game has taken over; from any thread.
    using Takeover = std::function<void(const std::string& playerId)>;

    ScriptApi(Database& database, Script script, Environment environment, Takeover tookOver);

    void AddRoutes(Router& router, AccountStore& accounts);

private:
    base::Result<Response> Answer(PlayerCall& call);
    base::Result<Response> Play(const std::string& playerId, const ScriptCall& call);
    base::Result<std::optional<std::string>> TryToPlay(const std::string& playerId, ScriptCall call);

    base::Result<base::Json> Leaderboard(const std::string& playerId, Arguments& payload);
    base::Result<base::Json> Profile(const std::string& playerId, Arguments& payload);
    base::Result<base::Json> Report(const std::string& playerId, Arguments& payload);

    Database& database;
    const Script script;
    const Environment environment;
    RateLimiter reports;
    const Takeover tookOver;
};

}  // namespace server
