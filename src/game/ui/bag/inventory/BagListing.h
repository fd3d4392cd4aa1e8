#pragma once

#include "core/tables/ItemDefinition.h"

namespace game {

/// Which of the player's items and eggs the bag shows, and in what order.
struct BagListing {
    enum SortMode { Level, Rarity, Count, Newest, Name, SortModes };
    static constexpr int RarityFloors = 5;

    struct Entry {
        core::ItemDefinition def;
        int count, order;
    };

    std::vector<Entry> Entries() const;
    bool Unfiltered() const { return category == core::ItemCategory::All && query.empty() && rarityFloor == 0; }
    std::string SortName() const;
    std::string FilterName() const;

    core::ItemCategory category = core::ItemCategory::All;
    int sort = Level;
    bool ascending = false;
    int rarityFloor = 0;
    std::string query;
};

}  // namespace game
