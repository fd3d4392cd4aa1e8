#pragma once

#include <string>

#include "base/Json.h"
#include "base/Record.h"
#include "base/Ticks.h"

namespace server {

/// Where the server last saw the player, and since when: the world map that the game last said it went to, the one it
/// came from, and the dungeon run that its live connection last joined. Kept with the player's record, so that every
/// node and every restart knows the same.
struct Whereabouts {
    /// A kill of the map just left may come a batch or two after the travel, or after a short loss of the connection.
    static constexpr base::Ticks JustLeft = std::chrono::minutes(2);

    std::string map;
    std::string left;
    std::int64_t arrived = 0;
    std::string dungeon;          // The room of the run.
    std::int64_t fightSince = 0;  // Entering the dungeon, or the last win in it: no fight there began before.

    /// Takes in the maps that a batch goes to before its events are applied: the game sends kills first, so a kill
    /// may come ahead of the travel that led to its map. `recorded` is the record's bookmark, which places a player
    /// who has been seen nowhere yet.
    void Hear(const base::Json& events, std::string_view recorded, base::Ticks now);
    void Arrive(std::string_view scene, base::Ticks now);
    bool MayBeIn(std::string_view scene, base::Ticks now) const;

    /// A second join of the same run, from another node or after a lost connection, does not start it again.
    void EnterDungeon(std::string_view room, base::Ticks now);
    bool SeenInDungeon() const { return fightSince != 0; }
    /// How long the fight that ends now may have lasted.
    base::Ticks Fought(base::Ticks now) const { return now - base::Ticks(fightSince); }
    void Won(base::Ticks now) { fightSince = now.count(); }

    RECORD_FIELDS(map, left, arrived, dungeon, fightSince)
};

}  // namespace server
