#pragma once

#include "base/Json.h"
#include "core/Random.h"
#include "core/tables/Tables.h"
#include "server/progression/PlayerState.h"
#include "server/progression/Script.h"

namespace server {

/// One call of the script, with the player's state open. After a failed action the state is thrown away.
struct ActionContext {
    PlayerState& state;
    const ScriptCall& call;
    const base::Json& payload;
    const core::Tables& tables;
    core::Random& random;
};

struct Action {
    std::string_view name;
    bool queued;  // Sent in order under a batch id, by the game that loaded last.
    base::Result<> (*apply)(const ActionContext&);

    /// Null for a name that the script does not know.
    static const Action* Named(std::string_view name);
};

/// The type that an event says it has, whatever else is wrong with it.
std::string EventTypeOf(const base::Json& event);

}  // namespace server
