/*
 * Keeps this device's one stay in a room in step with the server. Requests go out through the link
 * and their answers are awaited, while pushed messages come in through `Hear` and change the
 * shared `Room` before an event tells of them. `Enter` sets `current`, and every way out of a stay
 * goes through `End`.
 */
#include "net/live/Rooms.h"

#include "base/Overloaded.h"

namespace net {

Rooms::Rooms(Link& link) : link(link) {
    subscriptions += link.Heard.Subscribe([this](const ServerMessage& message) { Hear(message); });
    subscriptions += link.Lost.Subscribe([this](const std::string& reason) { End(reason); });
}

base::Task<RoomHandle> Rooms::CreateOrJoin(std::string id, int limit, bool isPrivate) {
    // The limit travels as one byte, so it must lie within 0 to 255.
    return Enter(JoinRoom{std::move(id), static_cast<std::uint8_t>(limit), isPrivate});
}

base::Task<std::vector<std::string>> Rooms::JoinedIds() {
    co_return base::IfOk(co_await link.Ask<RoomList>(ListRooms{}), [](RoomList list) { return list.ids; });
}

base::Task<RoomHandle> Rooms::Reconnect(std::string id) {
    return Enter(RejoinRoom{std::move(id)});
}

base::Task<> Rooms::Leave(RoomHandle room) {
    if (!room || room != current) co_return {};
    // Ended first, so the stay is over here before the server answers; `room` still holds the
    // object that `me` is read from.
    End({});
    co_return co_await link.Ask<void>(LeaveRoom{room->me});
}

void Rooms::Send(SetState state) {
    if (current) link.Tell(std::move(state));
}

void Rooms::Send(MakeCall call) {
    if (current) link.Tell(std::move(call));
}

base::Task<RoomHandle> Rooms::Enter(Question question) {
    const auto joined = co_await link.Ask<RoomJoined>(std::move(question));
    if (!joined) co_return base::Fail(joined);
    // Only a granted request ends the stay held until now; a refusal leaves it untouched.
    End({});
    const auto room = std::make_shared<Room>(joined->id, joined->limit, joined->you, joined->owner);
    room->playerIds[room->me] = link.PlayerId();
    for (const RoomMember& other : joined->others) room->playerIds[other.client] = other.playerId;
    current = room;
    Entered.Raise(joined->others);
    co_return room;
}

void Rooms::Hear(const ServerMessage& message) {
    if (!current) return;
    std::visit(base::Overloaded{
                   [&](const MemberJoined& joined) { current->playerIds[joined.client] = joined.playerId; },
                   [&](const MemberLeft& left) {
                       if (left.client == current->me) return End("The server has ended the stay");
                       // An unknown client gives an empty node: `Vanished` is then skipped, yet
                       // `Left` is still raised.
                       const auto player = current->playerIds.extract(left.client);
                       current->owner = left.owner;
                       if (left.gone && player) Vanished.Raise(player.mapped());
                       Left.Raise(left.client);
                   },
                   [&](const Displaced&) { End(std::string(TakenElsewhere)); },
                   [&](const StateChanged& state) { StateCame.Raise(state); },
                   [&](const CallMade& call) { CallCame.Raise(call); },
                   [](const auto&) {},
               },
               message);
}

void Rooms::End(const std::string& reason) {
    // Cleared before the event, so handlers find no room, and a second end raises nothing.
    if (std::exchange(current, nullptr)) Ended.Raise(reason);
}

}  // namespace net
