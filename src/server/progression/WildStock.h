#pragma once

#include <map>
#include <string>

#include "server/progression/Pace.h"

namespace core {
struct SpawnerKind;
}

namespace server {

/// How many monsters of each kind the player could have killed by now. A map keeps a few of a kind alive and brings
/// each back a while after it dies; whoever is credited with a death, alone or in a party, gets it once.
struct WildStock {
    /// Of a kind's whole stock at once: a fresh map after a travel, or a room whose owner's monsters all live.
    static constexpr int FreshStocks = 2;

    std::map<std::string, Pace, std::less<>> kinds;
    Pace unlisted;  // Of what no spawner made: a boss, one for each fight.

    bool TryTake(const core::SpawnerKind& kind, base::Ticks now);
    bool TryTakeUnlisted(base::Ticks now);

    RECORD_FIELDS(kinds, unlisted)
};

}  // namespace server
