#pragma once

#include "net/live/FriendMessages.h"
#include "server/storage/Database.h"

// Friends, requests and blocks in the store. A row says that one player likes or blocks another. A like that is not
// returned is a request and two are a friendship, so requests that cross need no lock.
namespace server::Ties {

/// Friends and requests made count together. Requests received have the same limit of their own.
inline constexpr int MostFriends = 100;
inline constexpr int MostBlocks = 500;

/// Without presences. A player is not told who has blocked them.
base::Result<std::vector<net::Relationship>> AllOf(Database& database, const std::string& playerId);
base::Result<net::Relationship> Between(Database& database, const std::string& playerId, const std::string& otherId);

/// Deleting what is not there succeeds.
base::Result<> Change(Database& database, const std::string& playerId, net::RelationChange change,
                      const std::string& otherId);

}  // namespace server::Ties
