#pragma once

#include "core/tables/ItemDefinition.h"

namespace core {

/// Every item of the game.
struct ItemCatalog {
    std::vector<ItemDefinition> items;

    const ItemDefinition* Get(std::string_view id) const;

    /// The slot's name may be in any case.
    std::vector<std::string> IdsInSlot(std::string_view slot) const;
};

}  // namespace core
