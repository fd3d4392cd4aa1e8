/*
 * Keeps the players of one room and relays messages between them. Admit and Remove change the list
 * and tell the others, while the two Pass methods carry state and calls; all of it goes out
 * through Send. The list stays in order of arrival, so its front is the owner.
 */
#include "server/rooms/Room.h"

#include "server/RandomId.h"

namespace server {
namespace {

// Clients keep sequence numbers by sender from room to room, so an id must never come twice.
net::ClientId NewClientId() {
    return std::clamp<net::ClientId>(RandomSeed(), net::AllOthers + 1, net::Nobody - 1);
}

}  // namespace

net::RoomJoined Room::Admit(Peer& peer) {
    const net::ClientId client = NewClientId();
    Send(client, net::AllOthers, net::MemberJoined{client, peer.playerId});
    // Copied before the newcomer is added, so it holds the others alone, without their Peer
    // pointers.
    std::vector<net::RoomMember> others(members.begin(), members.end());
    members.push_back({{client, peer.playerId, {}}, &peer});
    // front() is read after push_back, so the first to arrive is told that it owns the room.
    return {terms.id, terms.limit, client, members.front().client, std::move(others)};
}

void Room::Remove(net::ClientId client, bool gone) {
    std::erase_if(members, [&](const Member& member) { return member.client == client; });
    if (!Empty()) Send(client, net::AllOthers, net::MemberLeft{client, members.front().client, gone});
}

void Room::Pass(net::ClientId from, net::SetState state) {
    // The sender must be a member. Its slots are merged by index: kept 1 and 2 with an incoming 2
    // and 5 give 1, the new 2, and 5. Admit hands them to later arrivals.
    std::vector<net::Slot>& kept = std::ranges::find(members, from, &Member::client)->state;
    for (const net::Slot& slot : state.slots) {
        const auto known = std::ranges::find(kept, slot.index, &net::Slot::index);
        (known == kept.end() ? kept.emplace_back() : *known) = slot;
    }
    Send(from, net::AllOthers, net::StateChanged{from, std::move(state.slots)}, state.delivery);
}

void Room::Pass(net::ClientId from, net::MakeCall call) const {
    Send(from, call.to, net::CallMade{from, std::move(call.call)}, call.delivery);
}

void Room::Send(net::ClientId from, net::ClientId to, const net::ServerMessage& message, net::Delivery delivery) const {
    const std::string bytes = net::Pack(message);
    const Haste haste = delivery == net::Delivery::Reliable ? Haste::Paced : Haste::Sheddable;
    for (const Member& member : members) {
        if (to == net::AllOthers ? member.client != from : member.client == to) member.peer->Send(bytes, haste);
    }
}

}  // namespace server
