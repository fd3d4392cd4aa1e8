#pragma once

#include <string>
#include <vector>

#include "base/Ticks.h"
#include "server/storage/Database.h"
#include "server/web/Arguments.h"

// What players report of each other, kept for an operator to read.
namespace server::Reports {

base::Result<> File(Database& database, const std::string& reporter, Arguments& report, base::Ticks now);

/// The newest `count`, oldest first, each as one line of JSON.
base::Result<std::vector<std::string>> Latest(Database& database, int count);

}  // namespace server::Reports
