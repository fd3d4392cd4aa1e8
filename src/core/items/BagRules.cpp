/*
 * Turns rarities and categories into the short texts that label them. Rarity codes are the same in
 * both languages, while category names are given to Loc::T as a Thai and English pair.
 */
#include "core/items/BagRules.h"

#include "core/Loc.h"

namespace core {

std::string BagRules::RarityLabel(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Uncommon: return "UC";
        case ItemRarity::Rare: return "R";
        case ItemRarity::Epic: return "SR";
        case ItemRarity::Legendary: return "SSR";
        // Common ends here, and so does a value outside the enum.
        default: return "N";
    }
}

std::string BagRules::CategoryName(ItemCategory category) {
    switch (category) {
        case ItemCategory::Equipment: return Loc::T("อาวุธและชุดเกราะ", "Weapons & armor");
        case ItemCategory::Material: return Loc::T("วัตถุดิบและคราฟต์", "Materials & crafting");
        case ItemCategory::Consumable: return Loc::T("ยาและไอเทมใช้แล้วหมด", "Potions & consumables");
        case ItemCategory::Monster: return Loc::T("มอนสเตอร์และคู่หู", "Monsters & partners");
        // Serves ItemCategory::All as well as unknown values.
        default: return Loc::T("ทั้งหมด", "All");
    }
}

}  // namespace core
