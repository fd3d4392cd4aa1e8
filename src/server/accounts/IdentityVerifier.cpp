/*
 * Checks a three-part RS256 token: the header names the key, the signature is verified, and only
 * then are issuer, audience, expiry and subject believed. KeyNamed serves keys from a cache under
 * the mutex and refills it through FetchKeys. That fetch waits on the network with the lock held,
 * so other threads that need a key from the same verifier wait too.
 */
#include "server/accounts/IdentityVerifier.h"

#include "net/Answers.h"
#include "net/Protocol.h"
#include "server/Base64Url.h"
#include "server/Log.h"
#include "server/web/Response.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Keys past this age are fetched again, but stay in use while fetching fails.
constexpr auto KeyLife = 1h;
constexpr auto FetchInterval = 30s;  // So that tokens with made-up key ids cannot make us flood the provider.
constexpr auto FetchTimeout = 5s;
constexpr auto ClockLeeway = 60s;

std::unexpected<base::Error> Rejected(std::string_view why) {
    return Refuse(net::ErrorCodes::WrongCredentials, fmt::format("The identity token is invalid: {}", why));
}

// Anything that is not an encoded JSON object becomes an empty one, so bad input fails the later
// checks for missing fields.
base::Json DecodeObject(std::string_view encoded) {
    return net::ObjectIn(DecodeBase64Url(encoded)).value_or(base::Json::object());
}

}  // namespace

IdentityVerifier::IdentityVerifier(ProviderSettings provider, Clock clock)
    : provider(std::move(provider)), clock(std::move(clock)) {}

base::Result<std::string> IdentityVerifier::SubjectOf(std::string_view token) {
    if (std::ranges::count(token, '.') != 2) return Rejected("it is malformed");
    // For "a.b.c" this is "a.b": the signature covers the encoded text, dot included, and not the
    // decoded JSON.
    const std::string_view signedPart = token.substr(0, token.rfind('.'));
    const base::Json header = DecodeObject(token.substr(0, token.find('.')));
    if (net::TextIn(header, "alg") != "RS256") return Rejected("it is not signed with RS256");

    const auto key = KeyNamed(net::TextIn(header, "kid"));
    if (!key) return base::Fail(key);
    if (!key->Signed(signedPart, DecodeBase64Url(token.substr(signedPart.size() + 1)))) {
        return Rejected("its signature is wrong");
    }

    base::Json claims = DecodeObject(signedPart.substr(signedPart.find('.') + 1));
    if (!MeantForUs(claims)) return Rejected("it is from another issuer or for another app");
    // The leeway is taken off the present time: an expiry of 1000 still passes at 1059 and fails
    // at 1060.
    const double now = std::chrono::duration<double>(clock() - ClockLeeway - base::UnixEpoch).count();
    // Indexing a missing "exp" adds a null, which is not a number and is refused; this is why
    // `claims` is not const.
    if (!claims["exp"].is_number() || claims["exp"].get<double>() <= now) return Rejected("it has expired");
    std::string subject = net::TextIn(claims, "sub");
    if (subject.empty()) return Rejected("it names nobody");
    return subject;
}

bool IdentityVerifier::MeantForUs(const base::Json& claims) const {
    const std::string issuer = net::TextIn(claims, "iss");
    const bool trusted = issuer == provider.issuer || "https://" + issuer == provider.issuer;  // Google writes both.
    // The audience may be our id as a text or as the sole element of an array; an array with
    // further entries is refused.
    const base::Json audience = claims.value("aud", base::Json());
    return trusted && (audience == provider.clientId || audience == base::Json::array({provider.clientId}));
}

base::Result<SigningKey> IdentityVerifier::KeyNamed(const std::string& id) {
    const std::scoped_lock lock(mutex);
    const base::Ticks now = clock();
    if ((now >= keysStaleAt || !keys.contains(id)) && now >= nextFetchAt) {
        // Set before the fetch, so that a failed attempt also holds off the next one.
        nextFetchAt = now + FetchInterval;
        const auto fetched = FetchKeys();
        if (fetched) keysStaleAt = now + KeyLife;
        if (!fetched) LogError(fmt::format("No keys from {}: {}", provider.keysUrl, fetched.error().message));
    }
    if (keys.empty()) return Refuse(net::ErrorCodes::Unavailable, "The sign-in provider cannot be reached");
    const auto key = keys.find(id);
    if (key == keys.end()) return Rejected("its key is unknown");
    return key->second;
}

base::Result<> IdentityVerifier::FetchKeys() {
    auto set = net::ObjectIn(net::GetAndWait({.url = provider.keysUrl, .timeout = FetchTimeout}));
    if (!set) return base::Fail(set);
    std::map<std::string, SigningKey> fresh;
    for (const base::Json& entry : (*set)["keys"]) {
        if (const auto key = SigningKey::FromJson(entry)) fresh.emplace(net::TextIn(entry, "kid"), *key);
    }
    if (fresh.empty()) return base::Fail("the answer holds no RSA key");
    // Replaced only by a set with at least one usable key, so a bad answer leaves the earlier keys
    // working.
    keys = std::move(fresh);
    return {};
}

}  // namespace server
