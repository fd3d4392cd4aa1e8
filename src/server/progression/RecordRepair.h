#pragma once

#include "base/Ticks.h"
#include "core/save/SaveData.h"
#include "core/tables/Tables.h"

// A device may send anything as its save or its preferences. What makes no sense is dropped or clamped, and never
// refused: a refusal would lock that device out.
namespace server {

/// Makes an imported record one that play could have led to.
void RepairRecord(core::SaveData& save, const core::Tables& tables, base::Ticks now);

/// The same for the fields that the "prefs" event sets. A record is also mended so when it is loaded, since those
/// that were kept before a check was made may hold anything.
void RepairPreferences(core::SaveData& save, const core::Tables& tables);

/// Where the game may start again: a world scene, or nowhere in particular.
bool IsResumeScene(std::string_view scene);

}  // namespace server
