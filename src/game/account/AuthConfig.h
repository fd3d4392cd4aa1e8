#pragma once

#include "engine/assets/Record.h"
#include "game/Prelude.h"
#include "net/Protocol.h"

namespace game {

/// The game's clients at the identity providers. Emptying one in content/records takes that way of signing in away.
class AuthConfig final : public engine::Record<AuthConfig> {
public:
    static bool Configured(net::IdentityProvider provider) {
        const auto config = Assets::Find<AuthConfig>("AuthConfig");
        if (!config) return false;
        if (provider == net::IdentityProvider::Google) return !config->googleWebClientId.empty();
        return !config->appleServicesId.empty() && !config->appleRedirectUri.empty();
    }

    void Describe(Fields& fields) {
        fields.Optional("googleWebClientId", googleWebClientId);
        fields.Optional("appleServicesId", appleServicesId);
        fields.Optional("appleRedirectUri", appleRedirectUri);
    }

private:
    std::string googleWebClientId, appleServicesId, appleRedirectUri;
};

}  // namespace game
