#pragma once

#include "server/live/Replies.h"
#include "server/nodes/Cluster.h"
#include "server/rooms/Relay.h"

namespace server {

/// Seats a player in a room of this node, or sends them to the node where the room lives. It keeps the cluster told
/// which rooms are here, and which of them are full. Used by one caller at a time, as `PeerHandler`.
class Usher {
public:
    Usher(Relay& relay, Cluster& cluster);

    void Join(Peer& peer, const net::JoinRoom& terms, const Replier& reply);
    /// Moves the player's seat in that room to this connection, under a new client id.
    void Rejoin(Peer& peer, const std::string& roomId, const Replier& reply);
    /// Its connection has ended.
    void Remove(const Peer& peer);
    /// Ends the player's seat, on this node or another.
    void Unseat(const std::string& playerId);
    /// The cluster will answer none of those who wait.
    void ForgetWaiting() { waiting.clear(); }

private:
    /// A join that waits to hear where its room is.
    struct Request {
        Peer* peer;  // Null once it has gone.
        net::JoinRoom terms;
        Replier reply;
    };

    void Finish(std::uint64_t ticket, const RoomPlace& place);
    net::Answer Lead(Peer& peer, const net::JoinRoom& terms, const RoomPlace& place);
    void Report(const net::JoinRoom& terms);

    Relay& relay;
    Cluster& cluster;
    std::map<std::uint64_t, Request> waiting;
    std::uint64_t tickets = 0;
    base::Subscription seatsChanged;
};

}  // namespace server
