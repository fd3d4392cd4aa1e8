#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Task.h"
#include "net/Accounts.h"

namespace net {

/// Texts that the server keeps for the signed-in player, by key.
using PlayerValues = std::map<std::string, std::string>;

/// A key that was never saved is left out.
base::Task<PlayerValues> LoadPlayerValues(const Accounts& accounts, const std::vector<std::string>& keys);

/// Saves all of them or none.
base::Task<> SavePlayerValues(const Accounts& accounts, const PlayerValues& values);

}  // namespace net
