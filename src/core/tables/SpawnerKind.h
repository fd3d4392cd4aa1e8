#pragma once

#include <string>
#include <vector>

#include "base/Numbers.h"
#include "base/Record.h"

namespace core {

struct LootEntry {
    std::string itemId;
    float chance = 0;

    RECORD_FIELDS(itemId, chance)
};

/// What a spawner makes and what each kill pays. A scene may place a kind any number of times.
struct SpawnerKind {
    /// A kill of something that no spawner made, such as a boss, counts as this.
    static constexpr int UnlistedLevel = 1;
    static constexpr int UnlistedExp = 10;

    /// A map places a kind at most this often. The server bounds how often a kind can be killed by it.
    static constexpr int MostPlacements = 2;
    /// A dead monster stays this long before it is hidden and its `respawnSeconds` begin.
    static constexpr float CorpseSeconds = 0.6f;

    /// A kill drops its `gold` times a uniform number between these.
    static constexpr float LeastGoldFactor = 0.7f;
    static constexpr float MostGoldFactor = 1.3f;

    std::string id;
    std::string species;
    std::string scene;
    int level = 1;
    int exp = 0;
    int gold = 0;
    int count = 4;
    float radius = 7;
    float respawnSeconds = 15;
    std::vector<LootEntry> loot;

    static int Coins(int gold, float factor) {
        return std::max(1, base::RoundToInt(static_cast<float>(gold) * factor));
    }

    RECORD_FIELDS(id, species, scene, level, exp, gold, count, radius, respawnSeconds, loot)
};

}  // namespace core
