#pragma once

#include "core/quests/QuestCatalog.h"
#include "engine/ui/kit/Widget.h"

namespace game {

/// Adds a quest to the log's list. `npcId` is whoever the player is talking to, or empty.
void AddQuestRow(const engine::Widget& list, const core::QuestDef& quest, std::string_view npcId);

}  // namespace game
