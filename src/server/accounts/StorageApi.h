#pragma once

#include "server/accounts/AccountStore.h"
#include "server/web/Router.h"

namespace server {

/// The calls that load and save a player's own texts by key.
void AddStorageRoutes(Router& router, AccountStore& accounts, Database& database);

}  // namespace server
