#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/Task.h"
#include "net/Protocol.h"

namespace net {

struct PlayerInfo {
    std::string playerId;
    std::string username;  // Empty until one is added.
};

/// Who is signed in to a site's online services, and the calls that change that. Main thread only. A failure's code
/// is one of `ErrorCodes`, or `NetworkFailure`. Tasks may outlive this object.
class Accounts {
public:
    /// `site` is the server's address without a path. The sign-in token is kept between runs in `tokenFile`, which
    /// only the user can read.
    Accounts(std::string site, std::filesystem::path tokenFile);

    const std::string& Site() const;
    bool SignedIn() const;
    /// Both are empty while nobody is signed in.
    const std::string& PlayerId() const;
    const std::string& Token() const;

    /// Resumes the stored token's player, of any kind of account. With no token that the server knows, makes a guest.
    base::Task<> SignInAnonymously();
    base::Task<> SignInWithIdentity(IdentityProvider provider, const std::string& idToken);
    base::Task<> SignInWithPassword(const std::string& username, const std::string& password);

    /// Fails with `ErrorCodes::AlreadyLinked` when the identity is another player's.
    base::Task<> LinkIdentity(IdentityProvider provider, const std::string& idToken) const;
    base::Task<> AddPassword(const std::string& username, const std::string& password) const;
    base::Task<PlayerInfo> FetchPlayerInfo() const;

    /// Keeps the stored token, so that the next anonymous sign-in resumes the player. A sign-in under way fails.
    void SignOut();
    /// Signs out and deletes the stored token, so that the next anonymous sign-in makes a new player.
    base::Result<> SignOutAndForget();

    /// Posts JSON to a route as the signed-in player, and gives the text of the answer.
    base::Task<std::string> Call(std::string_view route, std::string body) const;

private:
    struct Session;
    std::shared_ptr<Session> session;
};

}  // namespace net
