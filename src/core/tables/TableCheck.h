#pragma once

#include "core/tables/Tables.h"

namespace core {

/// Refuses tables that name what does not exist, or on which the game and the server would disagree. The error has a
/// line for each fault.
base::Result<> CheckTables(const Tables& tables);

}  // namespace core
