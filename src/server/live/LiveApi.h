#pragma once

#include "server/accounts/AccountStore.h"
#include "server/friends/FriendService.h"
#include "server/live/Allowance.h"
#include "server/rooms/Relay.h"
#include "server/web/Router.h"

namespace server {

/// Reads what players send over their live connections, and hands it to the rooms and the friends.
class LiveApi final : public PeerHandler {
public:
    LiveApi(Database& database, Clock clock) : clock(clock), friends(database, clock) {}

    /// The route that lets a signed-in player's connection become a WebSocket.
    static void AddRoute(Router& router, AccountStore& accounts);

    bool Receive(Peer& peer, std::string_view bytes) override;
    void Closed(Peer& peer) override;

private:
    bool Handle(Peer& peer, net::ClientMessage message);
    void Answer(Peer& peer, const net::Question& question, const Replier& reply);

    const Clock clock;
    std::unordered_map<const Peer*, Allowance> allowances;
    Relay relay;
    FriendService friends;
};

}  // namespace server
