/*
 * Gathers the sign-in and account handlers around one AccountStore, held by reference, so the
 * store must outlive this object. Handlers that take a bare Request need no signed-in player,
 * while those that take a PlayerCall work for the player whose token came with the call.
 */
#pragma once

#include <map>

#include "server/Settings.h"
#include "server/accounts/IdentityVerifier.h"
#include "server/accounts/PlayerCall.h"
#include "server/web/RateLimiter.h"

namespace server {

/// The calls that sign players in and out, and add ways of signing in to an account.
class AccountApi {
public:
    AccountApi(AccountStore& accounts, const Settings& settings, const Clock& clock);

    void AddRoutes(Router& router);

private:
    base::Result<Response> ListProviders() const;
    base::Result<Response> SignInAnonymously(const Request& request);
    base::Result<Response> SignInWithIdentity(const Request& request);
    base::Result<Response> SignInWithPassword(const Request& request);
    base::Result<Response> LinkIdentity(PlayerCall& call);
    base::Result<Response> AddPassword(PlayerCall& call);
    base::Result<Response> DescribePlayer(PlayerCall& call);
    base::Result<Response> SignOut(PlayerCall& call);

    base::Result<Admission> CreatePlayer(const Origin& origin, const std::optional<Identity>& identity);
    base::Result<Identity> VerifyIdentity(Arguments& arguments);
    base::Result<> CountPasswordAttempt(const Origin& origin, const std::string& username);
    // Both must hold: with the setting off, a loopback origin gets no exemption.
    bool Exempt(const Origin& origin) const { return exemptLoopback && origin.loopback; }

    AccountStore& accounts;
    const Providers providers;
    const bool exemptLoopback;
    // An IdentityVerifier holds a mutex and so can be neither copied nor moved; entries must be
    // built in place.
    std::map<std::string, IdentityVerifier> verifiers;
    RateLimiter newAccounts;
    RateLimiter attemptsAtName;  // From one address.
    RateLimiter attemptsFromAddress;
};

}  // namespace server
