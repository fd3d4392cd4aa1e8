#pragma once

#include "game/ui/bag/BagTheme.h"

namespace game {

/// One piece of gear on the character screen's page, with the button that puts it on or takes it off.
void AddGearCard(const engine::Widget& page, const core::ItemDefinition& item);

}  // namespace game
