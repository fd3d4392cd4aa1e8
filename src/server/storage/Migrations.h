#pragma once

#include "server/storage/Database.h"

namespace server {

/// Runs, in order, the numbered changes to the tables that this store has not had yet.
base::Result<> Migrate(Database& database);

}  // namespace server
