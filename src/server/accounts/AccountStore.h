#pragma once

#include <optional>
#include <string>

#include "server/Clock.h"
#include "server/storage/Database.h"

namespace server {

inline constexpr std::size_t PlayerIdLength = 24;

/// What a device is given when it signs in. The store keeps only the token's hash.
struct Admission {
    std::string playerId;
    std::string token;
};

/// A person as Google or Apple knows them.
struct Identity {
    std::string provider;
    std::string subject;
};

struct StoredPassword {
    std::string playerId;
    std::string hash;
};

/// The players, and the ways in which each can prove who they are. What is not found reads as empty.
class AccountStore {
public:
    AccountStore(Database& database, Clock clock);

    /// A guest, or the owner of an identity that has none yet.
    base::Result<Admission> CreatePlayer(const std::optional<Identity>& identity = std::nullopt);
    base::Result<Admission> Admit(const std::string& playerId);
    base::Result<> Revoke(const std::string& token);

    /// The token's player. An unknown token is refused as `Unauthorized`.
    base::Result<std::string> Authenticate(const std::string& token);

    base::Result<std::string> OwnerOf(const Identity& identity);
    /// Dropped when the identity is another player's.
    base::Result<Written> Link(const std::string& playerId, const Identity& identity);

    /// User names match whatever their case.
    base::Result<StoredPassword> PasswordOf(const std::string& username);
    base::Result<std::string> UsernameOf(const std::string& playerId);
    /// Dropped when the name is taken or the player has one.
    base::Result<Written> AddPassword(const std::string& username, const StoredPassword& password);

    /// The player with this id or else this user name.
    base::Result<std::string> Find(const std::string& idOrUsername);

private:
    Statement KeepToken(const Admission& admission) const;

    Database& database;
    const Clock clock;
};

}  // namespace server
