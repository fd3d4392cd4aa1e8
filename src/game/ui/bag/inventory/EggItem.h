#pragma once

#include "core/eggs/EggRecord.h"
#include "core/tables/ItemDefinition.h"

namespace game {

/// An egg as the bag shows it: an item that is never saved, worded in the current language for this moment.
core::ItemDefinition EggItem(const core::Egg& egg);

}  // namespace game
