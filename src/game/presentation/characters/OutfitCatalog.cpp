#include "game/presentation/characters/OutfitCatalog.h"

namespace game {

void OutfitCatalog::Entry::Describe(Fields& fields) {
    fields.Required("itemId", itemId);
    fields.Optional("gender", gender);
    fields.Required("piece", piece);
    fields.Optional("material", material);
}

const OutfitCatalog::Entry* OutfitCatalog::Find(std::string_view itemId, std::string_view gender) const {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        // A piece whose gender was left empty is meant for nobody, even a tamer who has none yet.
        return entry.itemId == itemId && (entry.gender == "any" || (!entry.gender.empty() && entry.gender == gender));
    });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace game
