#pragma once

#include <map>

#include "net/live/Link.h"

namespace net {

/// One stay in a room, kept up to date while it lasts.
struct Room {
    /// This device included.
    int PlayerCount() const { return static_cast<int>(playerIds.size()); }

    std::string id;
    int limit = 0;
    ClientId me = Nobody;
    ClientId owner = Nobody;
    std::map<ClientId, std::string> playerIds;
};

using RoomHandle = std::shared_ptr<const Room>;

/// The room that this device is in, one at a time, and what is relayed there. Main thread only.
class Rooms {
public:
    /// Why a stay ends when another device of the player takes its seat.
    static constexpr std::string_view TakenElsewhere = "The player joined from another device";

    explicit Rooms(Link& link);

    /// Fails with "The room is full", or with "You are already in a room" when any device of the player is in one.
    base::Task<RoomHandle> CreateOrJoin(std::string id, int limit, bool isPrivate);
    /// The rooms in which the server still counts this player.
    base::Task<std::vector<std::string>> JoinedIds();
    /// Takes the player's place in one of those.
    base::Task<RoomHandle> Reconnect(std::string id);
    /// The stay ends at once. One that is over already is left alone, and so is any newer one.
    base::Task<> Leave(RoomHandle room);

    /// Null outside a room.
    const Room* Current() const { return current.get(); }

    /// Both are dropped outside a room.
    void Send(SetState state);
    void Send(MakeCall call);

    /// With those who were there before, and their states.
    base::Event<const std::vector<RoomMember>&> Entered;
    /// With the reason, which is empty after `Leave`.
    base::Event<const std::string&> Ended;
    /// By then the room names its new owner.
    base::Event<ClientId> Left;
    /// Before `Left`, with the player id of one whose connection ended without leaving.
    base::Event<const std::string&> Vanished;
    base::Event<const StateChanged&> StateCame;
    base::Event<const CallMade&> CallCame;

private:
    base::Task<RoomHandle> Enter(Question question);
    void Hear(const ServerMessage& message);
    void End(const std::string& reason);

    Link& link;
    std::shared_ptr<Room> current;
    base::Subscriptions subscriptions;
};

}  // namespace net
