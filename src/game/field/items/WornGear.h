#pragma once

#include <span>

#include "core/items/GearTotals.h"
#include "core/tables/ItemCatalog.h"

namespace game {

/// What the items that are worn add up to.
struct WornGear {
    /// Keeps the worn items' definitions, so the catalogue must outlast it.
    static WornGear Sum(const core::ItemCatalog& catalog, std::span<const std::string> equippedIds, int tamerLevel);
    static WornGear Sum(core::ItemCatalog&&, std::span<const std::string>, int) = delete;
    /// Of the player's record.
    static WornGear Current();

    /// Attack, critical hits and attack speed go to the partner from both, and SP to the tamer.
    core::GearTotals Both() const;
    /// The lines of the character screen, with colour tags.
    std::vector<std::string> Describe() const;

    core::GearTotals tamer, partner;
    /// Worn, but with no effect at the tamer's level.
    std::vector<const core::ItemDefinition*> tooHigh;
};

}  // namespace game
