#pragma once

#include <set>
#include <unordered_map>

#include "server/Clock.h"
#include "server/live/Replies.h"
#include "server/storage/Database.h"

namespace server {

/// Keeps connected players' lists of friends current. Ties are in the store; a presence lasts only while its player is
/// connected. Used on the network's one thread.
class FriendService {
public:
    FriendService(Database& database, Clock clock) : database(database), clock(std::move(clock)) {}

    /// Answers with the player's list, and tells this peer of its changes from then on.
    void Start(Peer& peer, const Replier& reply);
    void Change(Peer& peer, const net::ChangeRelation& change, const Replier& reply);
    net::Answer Publish(const Peer& peer, const net::PublishPresence& published);
    void Remove(const Peer& peer);

private:
    struct Listener {
        std::vector<Peer*> devices;
        std::set<std::string> friendIds;
        net::Presence presence;
    };

    /// Runs `work`, which gives a result, beside the store; then answers with what `finish` makes of its value.
    void InStore(Peer& peer, const Replier& reply, auto work, auto finish);
    /// Notes what the other player now is to this one, and adds a friend's presence.
    void Learn(const std::string& playerId, net::Relationship& relationship);
    void Announce(const std::string& playerId, const Listener& listener);
    void Tell(const std::string& playerId, const net::ServerMessage& message);

    Database& database;
    const Clock clock;
    std::unordered_map<std::string, Listener> listeners;
    int errands = 0;
};

}  // namespace server
