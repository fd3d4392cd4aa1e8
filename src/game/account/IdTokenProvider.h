#pragma once

#include "game/Prelude.h"
#include "net/Protocol.h"

namespace game {

/// Gets a provider's identity token through the site's login page, which sends the player back by a deep link.
struct IdTokenProvider {
    static constexpr double TimeoutSeconds = 300;

    /// Anything without a token is a failure.
    struct Result {
        std::string Token = {};
        std::string Error = {};
        bool Cancelled = false;
    };

    /// Cancels the request before it. It never faults.
    static Task<Result> RequestAsync(net::IdentityProvider provider);
    static void Cancel();
};

}  // namespace game
