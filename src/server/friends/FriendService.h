#pragma once

#include <set>
#include <unordered_map>

#include "server/Clock.h"
#include "server/friends/Presences.h"
#include "server/live/Replies.h"
#include "server/storage/Database.h"

namespace server {

/// Keeps connected players' lists of friends current. Ties are in the store; a presence lasts only while its player is
/// connected to one of the nodes. Used by one caller at a time, as `PeerHandler`.
class FriendService {
public:
    FriendService(Database& database, Cluster& cluster, Clock clock)
        : database(database), cluster(cluster), clock(std::move(clock)) {}

    /// Answers with the player's list, and tells this peer of its changes from then on.
    void Start(Peer& peer, const Replier& reply);
    void Change(Peer& peer, const net::ChangeRelation& change, const Replier& reply);
    net::Answer Publish(const Peer& peer, const net::PublishPresence& published);
    void Remove(const Peer& peer);

    /// Takes a player's presence on a node, and shows it to their friends here.
    void Show(NodeId node, const net::PresenceChanged& change);
    /// Reads a tie again that another node has changed.
    void Refresh(const TieChanged& change);
    /// For a node that has just joined.
    void RepeatPresences();
    void ForgetNode(NodeId node);

private:
    struct Listener {
        std::vector<Peer*> devices;
        std::set<std::string> friendIds;
        net::Presence presence;
    };
    struct BothSides;

    /// Runs `work`, which gives a result, beside the store; then answers with what `finish` makes of its value.
    void InStore(Peer& peer, const Replier& reply, auto work, auto finish);
    void TellBoth(BothSides sides);
    /// Notes what the other player now is to this one, and adds a friend's presence.
    void Learn(const std::string& playerId, net::Relationship& relationship);
    void StopWatching(const std::string& playerId, const std::string& friendId);
    void Announce(const net::PresenceChanged& change);
    void Tell(const std::string& playerId, const net::ServerMessage& message);

    Database& database;
    Cluster& cluster;
    const Clock clock;
    std::unordered_map<std::string, Listener> listeners;
    /// For any player, the listeners who are their friends.
    std::unordered_map<std::string, std::set<std::string>> watchers;
    Presences presences;
    int errands = 0;
};

}  // namespace server
