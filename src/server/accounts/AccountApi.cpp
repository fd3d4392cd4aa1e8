/*
 * Answers the requests that sign players in and out, link identities and add passwords. AddRoutes
 * binds each route either to a handler for anyone or, through ForPlayer, to one that receives a
 * PlayerCall with the player's id. Handlers that take credentials or identity tokens check the
 * arguments first, then the rate limit or the token, and only then go to the AccountStore.
 * Sign-ins end in an Admission, which Welcome turns into the answer. The constructor sets up the
 * limiters and verifiers that these calls share.
 */
#include "server/accounts/AccountApi.h"

#include "base/Text.h"
#include "core/boot/CredentialRules.h"
#include "net/Protocol.h"
#include "server/accounts/Passwords.h"

// The game tells refusals apart by their words: "taken" and "already" mean a name in use, "invalid" and "password"
// mean bad credentials, and no other message may hold any of them.
namespace server {
namespace {

using namespace net::ErrorCodes;
using namespace std::chrono_literals;

constexpr std::size_t MostCredentialBytes = 256;
// An address may try this many names as often as one, for the players who share it, as at a school.
constexpr int NamesTriedPerAddress = 5;
constexpr std::size_t MostIdTokenBytes = 8192;

struct Credentials {
    std::string username;
    std::string password;
};

// Text reports no failure itself; Checked does so for both, and the strings are handed on only
// after it passes.
base::Result<Credentials> CredentialsIn(Arguments& arguments) {
    const Credentials credentials{arguments.Text("username", MostCredentialBytes),
                                  arguments.Text("password", MostCredentialBytes)};
    return base::IfOk(arguments.Checked(), [&] { return credentials; });
}

Response Welcome(const Admission& admission) {
    return JsonResponse({{"playerId", admission.playerId}, {"token", admission.token}});
}

// A dropped write becomes a refusal in the caller's words, so conflict must hold "taken" or
// "already" for the game to recognise it.
base::Result<Response> DoneUnlessDropped(const base::Result<Written>& written, const char* conflict) {
    if (!written) return base::Fail(written);
    if (*written == Written::Dropped) return Refuse(AlreadyLinked, conflict);
    return Acknowledgement();
}

}  // namespace

// With the default of 10 password attempts a minute, one name from one address gets 10, and the
// address gets 50 over all names.
AccountApi::AccountApi(AccountStore& accounts, const Settings& settings, const Clock& clock)
    : accounts(accounts),
      providers(settings.providers),
      exemptLoopback(settings.limits.exemptLoopback),
      newAccounts(settings.limits.newAccountsPerHour, 1h, clock),
      attemptsAtName(settings.limits.passwordAttemptsPerMinute, 1min, clock),
      attemptsFromAddress(settings.limits.passwordAttemptsPerMinute * NamesTriedPerAddress, 1min, clock) {
    // A provider without a client id gets no verifier, which is what turns it off in
    // VerifyIdentity.
    for (const auto& [name, provider] : providers) {
        if (!provider.clientId.empty()) verifiers.try_emplace(name, provider, clock);
    }
}

void AccountApi::AddRoutes(Router& router) {
    using namespace net::Routes;
    const auto anyone = [this](auto method) { return std::bind_front(method, this); };
    const auto player = [this](auto method) { return ForPlayer(accounts, std::bind_front(method, this)); };

    // Providers and SignOut are qualified because the plain names would find the settings type and
    // the member function.
    router.Get(net::Routes::Providers, [this](const Request&) { return ListProviders(); });
    router.Post(Anonymous, anyone(&AccountApi::SignInAnonymously));
    router.Post(IdentitySignIn, anyone(&AccountApi::SignInWithIdentity), Lane::Slow);
    router.Post(PasswordSignIn, anyone(&AccountApi::SignInWithPassword), Lane::Slow);
    router.Post(IdentityLink, player(&AccountApi::LinkIdentity), Lane::Slow);
    router.Post(PasswordAdd, player(&AccountApi::AddPassword), Lane::Slow);
    router.Post(Player, player(&AccountApi::DescribePlayer));
    router.Post(net::Routes::SignOut, player(&AccountApi::SignOut));
}

base::Result<Response> AccountApi::ListProviders() const {
    // Begun as an object so that the answer is still one when no provider is on.
    base::Json list = base::Json::object();
    for (const auto& [name, provider] : providers) {
        if (provider.clientId.empty()) continue;
        list[name] = {{"clientId", provider.clientId}, {"authorizeUrl", provider.authorizeUrl}};
    }
    return JsonResponse(list);
}

base::Result<Response> AccountApi::SignInAnonymously(const Request& request) {
    if (const auto arguments = Arguments::Parse(request.body); !arguments) return base::Fail(arguments);
    if (request.bearerToken.empty()) return base::IfOk(CreatePlayer(request.origin, std::nullopt), Welcome);
    // A token that fails gives its error, not a new player; a good one comes back unchanged, so
    // asking again makes no second player.
    return base::IfOk(accounts.Authenticate(request.bearerToken),
                      [&](const std::string& playerId) { return Welcome({playerId, request.bearerToken}); });
}

base::Result<Response> AccountApi::SignInWithIdentity(const Request& request) {
    auto arguments = Arguments::Parse(request.body);
    if (!arguments) return base::Fail(arguments);
    const auto identity = VerifyIdentity(*arguments);
    if (!identity) return base::Fail(identity);
    const auto owner = accounts.OwnerOf(*identity);
    if (!owner) return base::Fail(owner);
    // No owner means a first sign-in, which makes a player and falls under the limit on new
    // accounts.
    return base::IfOk(owner->empty() ? CreatePlayer(request.origin, *identity) : accounts.Admit(*owner), Welcome);
}

base::Result<Response> AccountApi::SignInWithPassword(const Request& request) {
    auto arguments = Arguments::Parse(request.body);
    if (!arguments) return base::Fail(arguments);
    const auto given = CredentialsIn(*arguments);
    if (!given) return base::Fail(given);
    // The attempt is counted before the lookup and the hash, so a refused one costs neither. A
    // correct password uses up an attempt too.
    const auto stored = base::IfOk(CountPasswordAttempt(request.origin, given->username),
                                   [&] { return accounts.PasswordOf(given->username); });
    if (!stored) return base::Fail(stored);
    if (!PasswordMatches(stored->hash, given->password))
        return Refuse(WrongCredentials, "Invalid username or password");
    return base::IfOk(accounts.Admit(stored->playerId), Welcome);
}

base::Result<Response> AccountApi::LinkIdentity(PlayerCall& call) {
    const auto identity = VerifyIdentity(call.arguments);
    if (!identity) return base::Fail(identity);
    return DoneUnlessDropped(accounts.Link(call.playerId, *identity),
                             "That account is already linked to another player");
}

base::Result<Response> AccountApi::AddPassword(PlayerCall& call) {
    const auto given = CredentialsIn(call.arguments);
    if (!given) return base::Fail(given);
    // Both validators return something that tests true when there is a problem. Badly formed
    // credentials are refused before they count as an attempt.
    if (core::CredentialRules::ValidateUsername(given->username)) return Refuse(InvalidParameters, "Invalid username");
    if (core::CredentialRules::ValidatePassword(given->password)) return Refuse(InvalidParameters, "Invalid password");
    const auto hash = base::IfOk(CountPasswordAttempt(call.request.origin, given->username),
                                 [&] { return HashPassword(given->password); });
    if (!hash) return base::Fail(hash);
    // The result does not tell which of the two conflicts dropped the write, so the message names
    // both.
    return DoneUnlessDropped(accounts.AddPassword(given->username, {call.playerId, *hash}),
                             "That username is taken, or this player already has one");
}

base::Result<Response> AccountApi::DescribePlayer(PlayerCall& call) {
    return base::IfOk(accounts.UsernameOf(call.playerId), [&](const std::string& username) {
        return JsonResponse({{"playerId", call.playerId}, {"username", username}});
    });
}

base::Result<Response> AccountApi::SignOut(PlayerCall& call) {
    return base::IfOk(accounts.Revoke(call.request.bearerToken), Acknowledgement);
}

base::Result<Admission> AccountApi::CreatePlayer(const Origin& origin, const std::optional<Identity>& identity) {
    // Exempt is asked first, so an exempt origin uses up nothing.
    if (!Exempt(origin) && !newAccounts.Allow(origin.address)) {
        return Refuse(RateLimited, "Too many new accounts from this address. Try again later");
    }
    return accounts.CreatePlayer(identity);
}

base::Result<Identity> AccountApi::VerifyIdentity(Arguments& arguments) {
    const std::string provider = arguments.Text("provider", MostCredentialBytes);
    const std::string token = arguments.Text("idToken", MostIdTokenBytes);
    if (const auto checked = arguments.Checked(); !checked) return base::Fail(checked);
    const auto verifier = verifiers.find(provider);
    // Reached for an unknown provider and for one that is off. The words avoid "invalid", which
    // the game would take for bad credentials.
    if (verifier == verifiers.end()) return Refuse(InvalidParameters, "That provider is not set up on this server");
    // A subject is unique only within its provider, so the two are kept together.
    return base::IfOk(verifier->second.SubjectOf(token),
                      [&](const auto& subject) { return Identity{provider, subject}; });
}

/// Counts against the name from this address alone, so that whoever guesses elsewhere never locks its owner out, and
/// against the address, which may be guessing at many names.
base::Result<> AccountApi::CountPasswordAttempt(const Origin& origin, const std::string& username) {
    if (Exempt(origin)) return {};
    // Lower case makes "Bob" and "bob" share one count.
    const std::string nameThere = origin.address + " " + base::ToLower(username);
    // The name is asked first: once it is refused, the address's limiter is not asked, so more
    // tries at that name do not use up the allowance for others.
    if (attemptsAtName.Allow(nameThere) && attemptsFromAddress.Allow(origin.address)) return {};
    return Refuse(RateLimited, "Too many attempts. Try again in a minute");
}

}  // namespace server
