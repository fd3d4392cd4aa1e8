#pragma once

#include "core/tables/ItemDefinition.h"

namespace game {

/// What the player may do with an item in the bag, and the doing of it with its notice. An egg counts as an item
/// whose id is `EggPrefix` and its member's id.
struct BagActions {
    using Item = core::ItemDefinition;

    static constexpr std::string_view EggPrefix = "egg:";

    static bool IsEgg(const Item& item) { return item.id.starts_with(EggPrefix); }
    static int Owned(const Item& item);
    static bool IsEquipped(const Item& item);
    static bool IsLocked(const Item& item);

    static int TamerLevel();
    static bool MeetsLevel(const Item& item) { return item.LevelOk(TamerLevel()); }
    static std::string LevelShort(const Item& item);
    /// What the button that would put it on or take it off says.
    static std::string EquipLabel(const Item& item);
    static std::string LevelNeeded(const Item& item);

    static bool CanEquip(const Item& item);
    static bool CanUse(const Item& item);
    static bool CanSell(const Item& item);

    static void ToggleEquip(const Item& item);
    static bool Use(const Item& item);
    static void ToggleLock(const Item& item);
    /// One piece.
    static bool Sell(const Item& item);
};

}  // namespace game
