#pragma once

#include "core/tables/ItemDefinition.h"

namespace core {

/// Every item of the game.
struct ItemCatalog {
    std::vector<ItemDefinition> items;

    const ItemDefinition* Get(std::string_view id) const;

    /// What a player reads for an item: the built-in consumables' own names, else the table's name in the player's
    /// language. An id that no table knows is shown as it is.
    std::string NameOf(std::string_view id) const;

    /// The slot's name may be in any case.
    std::vector<std::string> IdsInSlot(std::string_view slot) const;
};

}  // namespace core
