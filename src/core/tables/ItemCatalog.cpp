/*
 * Every query here is a search through the table's rows, on top of which a player's name for an
 * item is chosen.
 */
#include "core/tables/ItemCatalog.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "core/items/ItemIds.h"

namespace core {

const ItemDefinition* ItemCatalog::Get(std::string_view id) const {
    return base::Find(items, id, &ItemDefinition::id);
}

std::string ItemCatalog::NameOf(std::string_view id) const {
    if (base::Contains(ItemIds::Consumables, id)) return ItemIds::DisplayName(id);
    const ItemDefinition* item = Get(id);
    return item ? item->Name() : std::string(id);
}

// Both names are lowered before they are compared, and ids come in table order. An empty slot name
// matches nothing.
std::vector<std::string> ItemCatalog::IdsInSlot(std::string_view slot) const {
    const std::string wanted = base::ToLower(slot);
    std::vector<std::string> ids;
    for (const ItemDefinition& item : items) {
        if (item.IsEquipment() && base::ToLower(item.equipSlot) == wanted) ids.push_back(item.id);
    }
    return ids;
}

}  // namespace core
