#pragma once

#include "base/Lists.h"
#include "core/items/Inventory.h"
#include "core/save/SaveData.h"
#include "core/tables/Tables.h"

namespace test {

/// What the game does to a record when a scene starts, written apart from the server's own account of it.
inline core::SaveData AfterSceneStart(const core::SaveData& stored, const core::Tables& tables) {
    core::SaveData save = core::SaveData::FromJson(stored.ToJson()).value();
    if (!std::exchange(save.startingItemsGranted, true)) {
        for (const auto& [id, count] : tables.progression.startingItems) core::Inventory(save.items).Add(id, count);
    }
    save.nestSlots = std::max(save.nestSlots, 5);

    std::vector<std::string> team;
    for (const core::PartnerSpecies& species : tables.partners) {
        const bool boxed = base::Contains(save.storedMembers, species.id);
        if (base::Contains(save.ownedMembers, species.id) && !boxed) team.push_back(species.id);
    }
    for (; team.size() > 4; team.pop_back()) save.storedMembers.push_back(team.back());
    for (const std::string& id : team) save.GetOrCreate(id);
    return save;
}

}  // namespace test
