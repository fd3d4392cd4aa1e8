#pragma once

#include <functional>
#include <string>

#include "server/accounts/AccountStore.h"
#include "server/web/Arguments.h"
#include "server/web/Router.h"

namespace server {

/// A JSON call by a signed-in player.
struct PlayerCall {
    std::string playerId;  // Always the token's.
    Arguments arguments;
    const Request& request;
};

/// A handler that only calls with a good token and a JSON object reach.
Handler ForPlayer(AccountStore& accounts, std::function<base::Result<Response>(PlayerCall&)> handle);

}  // namespace server
