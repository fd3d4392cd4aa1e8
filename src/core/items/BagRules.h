/*
 * Defines the rarities and categories of items, and the bag's default capacity.
 */
#pragma once

#include <string>

namespace core {

enum class ItemRarity { Common, Uncommon, Rare, Epic, Legendary };
enum class ItemCategory { All, Equipment, Material, Consumable, Monster };

/// The bag's size and labels.
struct BagRules {
    static constexpr int DefaultCapacity = 100;

    static std::string RarityLabel(ItemRarity rarity);
    // Relies on the enum's order: Common is 0 and gets 1 star, Legendary is 4 and gets 5.
    static int Stars(ItemRarity rarity) { return static_cast<int>(rarity) + 1; }
    static std::string CategoryName(ItemCategory category);
};

}  // namespace core
