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
    /// A map places a kind at most this often.
    static constexpr int MostPlacements = 2;
    /// Of a kind's whole stock at once: a fresh map after a travel, or a room whose owner's monsters all live.
    static constexpr int FreshStocks = 2;
    /// A dead monster stays this long before its respawn time starts.
    static constexpr float CorpseSeconds = 0.6f;

    std::map<std::string, Pace, std::less<>> kinds;

    bool TryTake(const core::SpawnerKind& kind, base::Ticks now);

    RECORD_FIELDS(kinds)
};

}  // namespace server
