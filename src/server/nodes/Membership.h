#pragma once

#include <set>

#include "server/nodes/Cluster.h"
#include "server/storage/PostgresConnection.h"

namespace server {

/// A node's stay in the cluster, which is one connection to PostgreSQL. The connection holds a lock named by the node's
/// id, so however the node ends, the others find the lock free and delete its row and its rooms. Every call waits for
/// the database, and after an error the stay is over.
class Membership {
public:
    /// The database ends a stay that has made no call for this long.
    static constexpr std::chrono::seconds LongestSilence{10};
    /// As base64 and with the sender's id, they must fit the 8,000 bytes of a NOTIFY.
    static constexpr std::size_t MostNoticeBytes = 5000;

    struct Heard {
        NodeId from = 0;
        std::vector<Notice> notices;
    };

    static base::Result<Membership> Begin(const std::string& databaseUrl, const std::string& nodeUrl);

    base::Result<std::set<NodeId>> LivingNodes();
    base::Result<RoomPlace> Place(const std::string& room);
    base::Result<> Report(const std::string& room, Occupancy occupancy);
    base::Result<> Tell(std::string_view packedNotices);

    /// What the other nodes have told since the last call. It never waits.
    base::Result<std::vector<Heard>> TakeHeard();
    int Socket() const { return connection.Socket(); }

private:
    explicit Membership(PostgresConnection connection);

    base::Result<Rows> RunWithoutTheDead(const Statement& statement);

    PostgresConnection connection;
    NodeId id;
};

}  // namespace server
