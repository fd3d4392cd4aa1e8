/*
 * Wraps a player's handler so that the token is checked first and the body parsed next; either
 * failure is answered without reaching the handler.
 */
#include "server/accounts/PlayerCall.h"

namespace server {

Handler ForPlayer(AccountStore& accounts, std::function<base::Result<Response>(PlayerCall&)> handle) {
    // The store is captured by reference and must outlive the returned handler.
    return [&accounts, handle = std::move(handle)](const Request& request) -> base::Result<Response> {
        auto playerId = accounts.Authenticate(request.bearerToken);
        if (!playerId) return base::Fail(playerId);
        auto arguments = Arguments::Parse(request.body);
        if (!arguments) return base::Fail(arguments);
        PlayerCall call{std::move(*playerId), std::move(*arguments), request};
        return handle(call);
    };
}

}  // namespace server
