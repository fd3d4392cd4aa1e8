#pragma once

#include <map>
#include <unordered_map>

#include "base/Event.h"
#include "server/nodes/Cluster.h"
#include "server/rooms/Room.h"

namespace server {

/// This node's rooms, and the one seat that a player may have in them. It stamps and passes on what players send, and
/// understands none of it. A room lasts while someone is in it.
class Relay {
public:
    static net::Refusal NoSeatLeft();

    /// Why the player cannot join such a room, wherever it is and whoever is in it.
    std::optional<net::Refusal> Objection(const Peer& peer, const net::JoinRoom& terms) const;
    net::Answer Join(Peer& peer, const net::JoinRoom& terms);
    net::Answer Leave(const Peer& peer, net::ClientId client);
    net::Answer RoomsOf(const Peer& peer) const;
    void Remove(const Peer& peer);
    /// As `Remove`, for a connection that has ended: the others are told that the player did not leave.
    void Lose(const Peer& peer);
    /// Frees the player's seat for another of their connections, and tells the one that had it.
    void Displace(const std::string& playerId);

    std::optional<net::JoinRoom> RoomOf(const std::string& playerId) const;
    Occupancy OccupancyOf(const net::JoinRoom& terms) const;
    /// Someone has entered or left the room.
    base::Event<const net::JoinRoom&> SeatsChanged;

    /// False for what is over `net::RoomLimits`. From a peer without a seat, the rest is dropped.
    bool Pass(const Peer& peer, net::SetState state);
    bool Pass(const Peer& peer, net::MakeCall call);

private:
    /// Other terms make another room, so that nobody can spoil a well-known id by coming first with a limit of one.
    using Rooms = std::map<net::JoinRoom, Room>;

    struct Seat {
        Peer* peer;
        Rooms::iterator room;
        net::ClientId client;
    };

    const Seat* SeatOf(const Peer& peer) const;
    void Unseat(const Peer& peer, bool gone);

    Rooms rooms;
    std::unordered_map<std::string, Seat> seats;
};

}  // namespace server
