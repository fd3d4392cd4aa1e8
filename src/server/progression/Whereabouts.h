#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Record.h"
#include "base/Ticks.h"

namespace server {

/// Where the server last saw the player, and since when: the world maps that the game lately said it went to, and the
/// dungeon run that its live connection last joined. Kept with the player's record, so that every node and every
/// restart knows the same.
struct Whereabouts {
    /// A kill of a map left may come some batches after the travel, or after a short loss of the connection.
    static constexpr base::Ticks JustLeft = std::chrono::minutes(2);

    struct Stay {
        std::string map;
        std::int64_t left = 0;  // When the player went on from it; 0 while there.

        RECORD_FIELDS(map, left)
    };

    std::vector<Stay> stays;      // The maps left lately, then the one the player is on.
    std::string dungeon;          // The room of the run.
    std::int64_t fightSince = 0;  // Entering the dungeon, or the last win in it: no fight there began before.

    /// Takes in the maps that a batch goes to before its events are applied: the game sends kills first, so a kill
    /// may come ahead of the travels that led to its map. `recorded` is the record's bookmark, which places a player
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

    RECORD_FIELDS(stays, dungeon, fightSince)
};

}  // namespace server
