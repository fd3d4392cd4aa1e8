/*
 * Keeps the signed-in player and token in a shared Session, and changes them through calls to the
 * server. Each kind of sign-in goes through Session::SignIn, which posts the request, drops an
 * answer that has been overtaken, and lets Adopt store the grant. Calls made as the player go
 * through Session::Call, which signs out when the server refuses the token in use. The token lives
 * both in memory and in a file: a plain sign-out clears only the memory, and SignOutAndForget
 * removes the file too.
 */
#include "net/Accounts.h"

#include "base/Files.h"
#include "net/Answers.h"

namespace net {
namespace {

// Only lowercase hex digits of the exact length pass. The length check also rejects empty text, in
// which the search finds nothing wrong.
bool IsToken(std::string_view text) {
    return text.size() == TokenLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Only the server's own code counts. A network failure carries another code, so a lost connection
// neither signs the player out nor makes SignIn drop the stored token.
bool TokenRefused(const base::Result<std::string>& answer) {
    return !answer && answer.error().code == ErrorCodes::Unauthorized;
}

std::string IdentityBody(IdentityProvider provider, const std::string& idToken) {
    return base::JsonText({{"provider", ProviderKey(provider)}, {"idToken", idToken}});
}

std::string PasswordBody(const std::string& username, const std::string& password) {
    return base::JsonText({{"username", username}, {"password", password}});
}

base::Task<PlayerInfo> ReadPlayerInfo(base::Task<std::string> call) {
    const auto answer = ObjectIn(co_await call);
    if (!answer) co_return base::Fail(answer);
    co_return PlayerInfo{TextIn(*answer, "playerId"), TextIn(*answer, "username")};
}

}  // namespace

// Held by shared pointer so that a running task can keep it alive: SignIn and Call store a
// reference to it in their own frames, and can still write here after Accounts is gone.
struct Accounts::Session : std::enable_shared_from_this<Session> {
    base::Task<std::string> Post(std::string_view route, std::string body, std::string bearer) const {
        return BodyOf(Send({.url = site + std::string(route), .body = std::move(body), .bearerToken = bearer}));
    }

    /// Empty when there is none. A file that cannot be read is an error: it may be a guest's only key.
    base::Result<std::string> StoredToken() const {
        std::error_code error;
        // Only a clear "does not exist" counts as no token. If the check itself fails, ReadFile is
        // tried and its error is passed on.
        if (!std::filesystem::exists(tokenFile, error) && !error) return "";
        return base::IfOk(base::ReadFile(tokenFile), [](std::string text) { return IsToken(text) ? text : ""; });
    }

    base::Task<> SignIn(std::string_view route, std::string body, std::string storedToken = {}) {
        const auto alive = shared_from_this();
        const int attempt = ++epoch;
        auto answer = co_await Post(route, body, storedToken);
        // A stored token the server no longer knows is left out of a second try. Without a stored
        // token there is no retry, so a refused password is sent once. The second post reuses the
        // route, whose text must therefore outlive the first wait.
        if (!storedToken.empty() && TokenRefused(answer)) answer = co_await Post(route, body, {});
        // With two sign-ins under way as attempts 1 and 2, the answer to 1 finds epoch at 2 and
        // fails here, before Adopt could overwrite the newer player or the token file.
        if (attempt != epoch) co_return base::Fail("The sign-in was cancelled");
        co_return base::IfOk(ObjectIn(answer), [&](const base::Json& grant) { return Adopt(grant, storedToken); });
    }

    base::Result<> Adopt(const base::Json& grant, const std::string& storedToken) {
        const std::string newPlayerId = TextIn(grant, "playerId");
        const std::string newToken = TextIn(grant, "token");
        if (newPlayerId.empty() || !IsToken(newToken)) return UnreadableAnswer();
        if (newToken != storedToken) {
            // Written before the fields below change, so a failed write leaves the session as it
            // was. An unchanged token is not written again.
            const auto kept = base::WriteFileAtomically(tokenFile, newToken, base::FileAccess::OwnerOnly);
            if (!kept) return kept;
        }
        playerId = newPlayerId;
        token = newToken;
        return {};
    }

    base::Task<std::string> Call(std::string_view route, std::string body) {
        if (token.empty()) co_return base::Fail("Nobody is signed in");
        const auto alive = shared_from_this();
        const std::string sentToken = token;
        auto answer = co_await Post(route, std::move(body), sentToken);
        // The token may have changed during the wait. A refusal of the old one must not sign out a
        // player who has signed in since.
        if (TokenRefused(answer) && token == sentToken) SignOut();
        co_return answer;
    }

    void SignOut() {
        ++epoch;
        playerId.clear();
        token.clear();
    }

    std::string site;
    std::filesystem::path tokenFile;
    std::string playerId;
    std::string token;
    int epoch = 0;  // Tells a sign-in that a later one, or a sign-out, has overtaken it.
};

Accounts::Accounts(std::string site, std::filesystem::path tokenFile) : session(std::make_shared<Session>()) {
    // Session::Post joins site and route with nothing between them.
    if (site.ends_with('/')) site.pop_back();
    session->site = std::move(site);
    session->tokenFile = std::move(tokenFile);
}

const std::string& Accounts::Site() const {
    return session->site;
}

bool Accounts::SignedIn() const {
    return !session->token.empty();
}

const std::string& Accounts::PlayerId() const {
    return session->playerId;
}

const std::string& Accounts::Token() const {
    return session->token;
}

base::Task<> Accounts::SignInAnonymously() {
    const auto stored = session->StoredToken();
    if (!stored) co_return base::Fail(stored);
    co_return co_await session->SignIn(Routes::Anonymous, "{}", *stored);
}

base::Task<> Accounts::SignInWithIdentity(IdentityProvider provider, const std::string& idToken) {
    return session->SignIn(Routes::IdentitySignIn, IdentityBody(provider, idToken));
}

base::Task<> Accounts::SignInWithPassword(const std::string& username, const std::string& password) {
    return session->SignIn(Routes::PasswordSignIn, PasswordBody(username, password));
}

base::Task<> Accounts::LinkIdentity(IdentityProvider provider, const std::string& idToken) const {
    return Acknowledged(Call(Routes::IdentityLink, IdentityBody(provider, idToken)));
}

base::Task<> Accounts::AddPassword(const std::string& username, const std::string& password) const {
    return Acknowledged(Call(Routes::PasswordAdd, PasswordBody(username, password)));
}

base::Task<PlayerInfo> Accounts::FetchPlayerInfo() const {
    return ReadPlayerInfo(Call(Routes::Player, "{}"));
}

void Accounts::SignOut() {
    session->SignOut();
}

base::Result<> Accounts::SignOutAndForget() {
    session->SignOut();
    // Read before the file is removed, as the server still has to be told which token to end. An
    // unreadable file counts as no token here.
    const std::string stored = session->StoredToken().value_or("");
    std::error_code error;
    std::filesystem::remove(session->tokenFile, error);
    if (error) return base::Fail("{}: {}", session->tokenFile.string(), error.message());
    if (!stored.empty()) session->Post(Routes::SignOut, "{}", stored);
    return {};
}

base::Task<std::string> Accounts::Call(std::string_view route, std::string body) const {
    return session->Call(route, std::move(body));
}

}  // namespace net
