#pragma once

#include "core/eggs/EggCare.h"
#include "core/items/Inventory.h"
#include "core/tables/Tables.h"
#include "server/progression/PlayerState.h"
#include "server/progression/QuestLedger.h"

namespace server {

/// A player who has a record, for the length of one call.
struct Player {
    Player(PlayerState& state, const core::Tables& tables, base::Ticks now);

    /// Does to the record what the game does, unreported, whenever a scene starts, and brings the quests up to date.
    /// A record left otherwise would differ after every load, and the game would reload for ever.
    void Normalise();

    /// Nothing for a career that is not learned.
    void GrantCareerExp(std::string_view careerId, int exp);

    PlayerState& state;
    core::SaveData& save;
    const core::Tables& tables;
    const base::Ticks now;
    const int today;
    core::Inventory inventory;
    core::EggCare eggs;
    QuestLedger quests;
};

}  // namespace server
