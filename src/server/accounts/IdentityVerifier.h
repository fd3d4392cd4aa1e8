#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/Clock.h"
#include "server/Settings.h"
#include "server/accounts/SigningKey.h"

namespace server {

/// Checks one provider's identity tokens against the keys that it publishes. For any thread.
class IdentityVerifier {
public:
    IdentityVerifier(ProviderSettings provider, Clock clock);

    /// Whom the token names, when its signature, issuer, audience and expiry are all good. May wait on the provider.
    base::Result<std::string> SubjectOf(std::string_view token);

private:
    base::Result<SigningKey> KeyNamed(const std::string& id);
    base::Result<> FetchKeys();
    bool MeantForUs(const base::Json& claims) const;

    const ProviderSettings provider;
    const Clock clock;

    std::mutex mutex;
    std::map<std::string, SigningKey> keys;
    base::Ticks keysStaleAt{};
    base::Ticks nextFetchAt{};
};

}  // namespace server
