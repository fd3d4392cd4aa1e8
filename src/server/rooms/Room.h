#pragma once

#include "net/live/Messages.h"
#include "server/web/Peer.h"

namespace server {

/// The players who see each other. Whoever has been here longest is its owner.
class Room {
public:
    explicit Room(net::JoinRoom terms) : terms(std::move(terms)) {}

    const net::JoinRoom terms;

    bool Empty() const { return members.empty(); }
    bool Full() const { return members.size() >= terms.limit; }

    net::RoomJoined Admit(Peer& peer);
    /// `gone` when its connection ended, rather than it leaving.
    void Remove(net::ClientId client, bool gone);

    void Pass(net::ClientId from, net::SetState state);
    void Pass(net::ClientId from, net::MakeCall call) const;

private:
    struct Member : net::RoomMember {
        Peer* peer;
    };

    /// Never back to `from`, unless that is `to`.
    void Send(net::ClientId from, net::ClientId to, const net::ServerMessage& message,
              net::Delivery delivery = net::Delivery::Reliable) const;

    std::vector<Member> members;
};

}  // namespace server
