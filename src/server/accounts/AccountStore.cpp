/*
 * Turns account operations into SQL with bound parameters and reads the rows back as plain values.
 * Tokens are random and reach the database only as SHA-256 hashes, so the clear token is just in
 * the Admission given to the caller, and later lookups hash what they are given. Claims that may
 * collide with another player's row go through Guard and can come back as Dropped. A lookup that
 * finds nothing succeeds with empty text, which callers must tell apart from a failed read.
 */
#include "server/accounts/AccountStore.h"

#include "base/Sha256.h"
#include "base/Text.h"
#include "net/Protocol.h"
#include "server/RandomId.h"
#include "server/web/Response.h"

namespace server {
namespace {

std::string FirstText(const Rows& rows) {
    return rows.empty() ? "" : rows.front().Text(0);
}

// The update applies only if the identity is already this player's, so linking it twice succeeds,
// while claiming another player's identity touches no row.
Statement ClaimIdentity(const std::string& playerId, const Identity& identity) {
    return Guard({R"(INSERT INTO identities VALUES ($1, $2, $3) ON CONFLICT (provider, subject)
                     DO UPDATE SET player_id = $3 WHERE identities.player_id = $3)",
                  {identity.provider, identity.subject, playerId}});
}

}  // namespace

AccountStore::AccountStore(Database& database, Clock clock) : database(database), clock(std::move(clock)) {}

base::Result<Admission> AccountStore::CreatePlayer(const std::optional<Identity>& identity) {
    const Admission admission{RandomId(PlayerIdLength), RandomId(net::TokenLength)};
    std::vector<Statement> statements{{"INSERT INTO players VALUES ($1, $2)", {admission.playerId, clock().count()}},
                                      KeepToken(admission)};
    if (identity) statements.push_back(ClaimIdentity(admission.playerId, *identity));

    const auto written = database.Write(statements);
    if (!written) return base::Fail(written);
    // Only the identity claim is guarded, so any outcome but Done means that `identity` is set and
    // may be dereferenced below.
    if (*written == Written::Done) return admission;
    // Another device signed in with the same new identity a moment ago.
    return base::IfOk(OwnerOf(*identity), [this](const std::string& owner) { return Admit(owner); });
}

// Adds a token and leaves the player's earlier ones alone, so several devices can stay signed in
// at once.
base::Result<Admission> AccountStore::Admit(const std::string& playerId) {
    const Admission admission{playerId, RandomId(net::TokenLength)};
    return base::IfOk(database.Write({KeepToken(admission)}), [&](Written) { return admission; });
}

base::Result<> AccountStore::Revoke(const std::string& token) {
    return base::WithoutValue(database.Write({{"DELETE FROM tokens WHERE hash = $1", {base::Sha256(token)}}}));
}

base::Result<std::string> AccountStore::Authenticate(const std::string& token) {
    auto player =
        base::IfOk(database.Read({"SELECT player_id FROM tokens WHERE hash = $1", {base::Sha256(token)}}), FirstText);
    // A failed read does not equal empty text, so a database error passes through as itself and
    // not as Unauthorized.
    if (player == "") return Refuse(net::ErrorCodes::Unauthorized, "The sign-in token is missing or unknown");
    return player;
}

base::Result<std::string> AccountStore::OwnerOf(const Identity& identity) {
    const Statement query{"SELECT player_id FROM identities WHERE provider = $1 AND subject = $2",
                          {identity.provider, identity.subject}};
    return base::IfOk(database.Read(query), FirstText);
}

base::Result<Written> AccountStore::Link(const std::string& playerId, const Identity& identity) {
    return database.Write({ClaimIdentity(playerId, identity)});
}

base::Result<StoredPassword> AccountStore::PasswordOf(const std::string& username) {
    const auto rows =
        database.Read({"SELECT player_id, hash FROM passwords WHERE folded_username = $1", {base::ToLower(username)}});
    if (!rows) return base::Fail(rows);
    // The empty hash given for an unknown name is one that PasswordMatches takes and refuses.
    return rows->empty() ? StoredPassword() : StoredPassword{rows->front().Text(0), rows->front().Text(1)};
}

base::Result<std::string> AccountStore::UsernameOf(const std::string& playerId) {
    return base::IfOk(database.Read({"SELECT username FROM passwords WHERE player_id = $1", {playerId}}), FirstText);
}

// Stores the name as typed, which UsernameOf returns, and in lower case, which PasswordOf
// searches: "Anna" and "anna" are one name.
base::Result<Written> AccountStore::AddPassword(const std::string& username, const StoredPassword& password) {
    return database.Write({Guard({"INSERT INTO passwords VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING",
                                  {password.playerId, username, base::ToLower(username), password.hash}})});
}

base::Result<std::string> AccountStore::Find(const std::string& idOrUsername) {
    // Ids come first, so a user name that equals some player's id finds the player with that id.
    auto player = base::IfOk(database.Read({"SELECT id FROM players WHERE id = $1", {idOrUsername}}), FirstText);
    return player == "" ? base::IfOk(PasswordOf(idOrUsername), [](const auto& found) { return found.playerId; })
                        : player;
}

Statement AccountStore::KeepToken(const Admission& admission) const {
    return {"INSERT INTO tokens VALUES ($1, $2, $3)",
            {base::Sha256(admission.token), admission.playerId, clock().count()}};
}

}  // namespace server
