#pragma once

#include <map>
#include <unordered_map>

#include "server/rooms/Room.h"

namespace server {

/// All rooms, and the one seat that a player may have in them. It stamps and passes on what players send, and
/// understands none of it. A room lasts while someone is in it.
class Relay {
public:
    net::Answer Join(Peer& peer, const net::JoinRoom& terms);
    /// Moves the player's seat in that room to this connection, under a new client id.
    net::Answer Rejoin(Peer& peer, const std::string& roomId);
    net::Answer Leave(const Peer& peer, net::ClientId client);
    net::Answer RoomsOf(const Peer& peer) const;
    void Remove(const Peer& peer);

    /// False for what is over `net::RoomLimits`. From a peer without a seat, the rest is dropped.
    bool Pass(const Peer& peer, net::SetState state);
    bool Pass(const Peer& peer, net::MakeCall call);

private:
    /// Other terms make another room, so that nobody can spoil a well-known id by coming first with a limit of one.
    using RoomKey = std::tuple<std::string, std::uint8_t, bool>;
    using Rooms = std::map<RoomKey, Room>;

    struct Seat {
        Peer* peer;
        Rooms::iterator room;
        net::ClientId client;
    };

    const Seat* SeatOf(const Peer& peer) const;

    Rooms rooms;
    std::unordered_map<std::string, Seat> seats;
};

}  // namespace server
