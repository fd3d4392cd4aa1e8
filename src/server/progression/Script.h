#pragma once

#include <optional>
#include <string>

#include "base/Ticks.h"
#include "core/Random.h"
#include "core/sync/ServerResponse.h"
#include "core/tables/Tables.h"
#include "server/progression/Standing.h"

namespace server {

struct ScriptCall {
    std::string_view action;
    std::string_view payload;  // JSON text
    std::int64_t batchId = 0;
    base::Ticks now = {};
    int grantedGems = 0;  // Waiting for this player; only a "load" that finds a record takes them.
};

struct ScriptOutcome {
    std::string answer;                // JSON text; a refusal is an answer too.
    std::optional<std::string> state;  // To be stored before the answer leaves; none when nothing changed.
    std::optional<Standing> standing;  // Only when it changed.
    bool grantTaken = false;
    bool sessionMoved = false;  // Another run of the game than before plays the player from now on.
};

/// The authority on a player's progress: the actions "load", "import", "newCharacter", "events", "capture" and "gacha".
/// It does no I/O and keeps nothing between calls, so any number of threads may share one.
class Script {
public:
    explicit Script(core::Tables tables) : tables(std::move(tables)) {}

    /// With the tables that the build baked.
    static base::Result<Script> Load();

    /// `stored` is what the last call gave to store, or empty for a new player. Fails only when that cannot be read.
    base::Result<ScriptOutcome> Run(std::string_view stored, const ScriptCall& call, core::Random& random) const;

    /// What other players may see of this one.
    static core::PublicProfile Profile(std::string_view stored, std::string playerId);

    const core::Tables& Tables() const { return tables; }

private:
    core::Tables tables;
};

}  // namespace server
