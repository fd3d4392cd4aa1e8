#pragma once

#include "base/Ticks.h"
#include "core/save/SaveData.h"
#include "core/tables/Tables.h"

// A device may send anything as its save or its preferences. What makes no sense is dropped or clamped, and never
// refused: a refusal would lock that device out.
namespace server {

/// Makes an imported record one that play could have led to.
void RepairRecord(core::SaveData& save, const core::Tables& tables, base::Ticks now);

/// The same for the fields that the "prefs" event sets.
void RepairPreferences(core::SaveData& save, const core::Tables& tables);

}  // namespace server
