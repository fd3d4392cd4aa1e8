#pragma once

#include "server/accounts/AccountStore.h"
#include "server/friends/FriendService.h"
#include "server/live/Allowance.h"
#include "server/rooms/Usher.h"
#include "server/web/Router.h"

namespace server {

/// Reads what players send over their live connections and what other nodes tell, and hands it to the rooms and
/// the friends.
class LiveApi final : public PeerHandler, public ClusterHandler {
public:
    LiveApi(Database& database, Cluster& cluster, Clock clock)
        : database(database),
          cluster(cluster),
          clock(clock),
          usher(relay, cluster),
          friends(database, cluster, clock) {}

    /// The route that lets a signed-in player's connection become a WebSocket.
    static void AddRoute(Router& router, AccountStore& accounts);

    /// Another run of the game plays the player now: the seat of the one before is given up, on every node, and
    /// its game learns why when it asks the script.
    void TakenOver(const std::string& playerId);

    bool Receive(Peer& peer, std::string_view bytes) override;
    void Closed(Peer& peer) override;

    void Hear(NodeId from, const Notice& notice) override;
    void Gone(NodeId node) override { friends.ForgetNode(node); }
    /// Closes every connection. Each player then finds their room and their friends afresh, on whichever node.
    void CutOff() override;

private:
    bool Handle(Peer& peer, net::ClientMessage message);
    void Answer(Peer& peer, const net::Question& question, const Replier& reply);
    void Join(Peer& peer, const net::JoinRoom& join, const Replier& reply);

    Database& database;
    const Cluster& cluster;
    const Clock clock;
    std::unordered_map<Peer*, Allowance> allowances;
    Relay relay;
    Usher usher;
    FriendService friends;
};

}  // namespace server
