/*
 * Ties the places on the character screen to gear: the table says where each place lies and what
 * it takes, and the two lookups find what is worn there and what the bag could put there. Both
 * match through Takes and hand out pointers into the item table, not copies.
 */
#include "game/ui/bag/character/GearSlot.h"

#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {

using core::ItemDefinition;

// The order counts: CharacterPanel's WeaponSlot is 4, the index of the weapon row, so a row added
// above it would shift that choice.
const std::array<GearSlot, 11> GearSlot::Slots{{
    {"helmet", "หมวก", "Helmet", {{56, 182}, {260, 384}}},
    {"armor", "เกราะ", "Armor", {{56, 417}, {260, 617}}},
    {"pants", "กางเกง", "Pants", {{56, 649}, {260, 851}}},
    {"boots", "รองเท้า", "Boots", {{56, 883}, {260, 1085}}},
    {"weapon", "อาวุธ", "Weapon", {{683, 182}, {886, 384}}},
    {"necklace", "เครื่องประดับ", "Accessory", {{683, 416}, {886, 618}}, "accessory"},
    {"cape", "ผ้าคลุม", "Cape", {{683, 649}, {886, 851}}},
    {"ring", "แหวน", "Ring", {{683, 883}, {886, 1085}}},
    {"collar", "ปลอกคอคู่หู", "Partner collar", {{154, 1371}, {349, 1567}}},
    {"scarf", "ผ้าพันคอคู่หู", "Partner scarf", {{373, 1369}, {570, 1567}}},
    {"orb", "เครื่องรางคู่หู", "Partner charm", {{593, 1370}, {789, 1567}}, "charm"},
}};

const ItemDefinition* GearSlot::Worn() const {
    const SaveSession* session = SaveSession::Instance();
    if (!session) return nullptr;
    for (const std::string& id : session->Bag.Equipped()) {
        const ItemDefinition* item = GameTables().items.Get(id);
        // An equipped id with no entry in the table is passed over.
        if (item && Takes(item->equipSlot)) return item;
    }
    return nullptr;
}

std::vector<const ItemDefinition*> GearSlot::Fits() const {
    std::vector<const ItemDefinition*> fitting;
    const SaveSession* session = SaveSession::Instance();
    if (!session) return fitting;
    for (const ItemDefinition& item : GameTables().items.items) {
        if (Takes(item.equipSlot) && session->Inventory.Count(item.id) > 0) fitting.push_back(&item);
    }
    // Rarity decides first and level only breaks ties, so a rarer item of level 1 comes before a
    // commoner one of level 50. Full ties keep the table's order.
    std::ranges::stable_sort(fitting, std::greater{},
                             [](const auto* item) { return std::pair(item->rarity, item->level); });
    return fitting;
}

}  // namespace game
