#pragma once

#include "core/careers/CareerCatalog.h"
#include "engine/ui/kit/Widget.h"

namespace game {

/// Adds a career to the log's list. `npcId` is whoever the player is talking to, or empty.
void AddCareerRow(const engine::Widget& list, const core::CareerDef& career, std::string_view npcId);

}  // namespace game
