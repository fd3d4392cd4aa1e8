/*
 * Seats players in this node's rooms and hands what they send to the room they sit in. Rooms are
 * found by their full terms and seats by player id, and each seat holds an iterator to its room,
 * so the two maps have to change together: Join fills both and Unseat clears both. Each raises
 * SeatsChanged only when the maps agree again, so that a listener can ask for the new occupancy.
 */
#include "server/rooms/Relay.h"

#include "server/live/Replies.h"

namespace server {
namespace {

using namespace net::ErrorCodes;
namespace Limits = net::RoomLimits;

bool AreSound(const net::JoinRoom& terms) {
    // Takes an unsigned char because std::isalnum is undefined for the negative values that a
    // plain char may have.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    const bool named =
        !terms.id.empty() && terms.id.size() <= Limits::IdBytes && std::ranges::all_of(terms.id, allowed);
    return named && terms.limit > 0 && terms.limit <= Limits::Players;
}

bool Fits(const net::Slot& slot) {
    return slot.index < Limits::Slots && slot.value.bytes.size() <= Limits::SlotBytes;
}

}  // namespace

// The game tells these refusals apart by the words "full" and "already".
net::Refusal Relay::NoSeatLeft() {
    return {"The room is full", RoomFull};
}

std::optional<net::Refusal> Relay::Objection(const Peer& peer, const net::JoinRoom& terms) const {
    if (!AreSound(terms)) return net::Refusal{"No room can have that name or size", InvalidParameters};
    if (seats.contains(peer.playerId)) return net::Refusal{"You are already in a room", AlreadyInRoom};
    return std::nullopt;
}

net::Answer Relay::Join(Peer& peer, const net::JoinRoom& terms) {
    if (const auto refusal = Objection(peer, terms)) return *refusal;
    // Finds the room with exactly these terms or makes it. Iterators of a std::map stay valid
    // while other rooms come and go, so the seat can keep this one.
    const auto room = rooms.try_emplace(terms, terms).first;
    if (room->second.Full()) return NoSeatLeft();

    net::RoomJoined joined = room->second.Admit(peer);
    // The seat keeps a plain pointer and does not own the peer, so a connection has to be given to
    // Lose or Remove before its Peer is destroyed.
    seats[peer.playerId] = {&peer, room, joined.you};
    SeatsChanged.Raise(terms);
    return joined;
}

net::Answer Relay::Leave(const Peer& peer, net::ClientId client) {
    // A client number that is not the current seat's changes nothing, and the answer is still
    // Done, so a late or repeated leave cannot end a newer stay.
    if (const Seat* seat = SeatOf(peer); seat && seat->client == client) Remove(peer);
    return net::Done{};
}

net::Answer Relay::RoomsOf(const Peer& peer) const {
    const auto terms = RoomOf(peer.playerId);
    return terms ? net::RoomList{{terms->id}} : net::RoomList{};
}

void Relay::Remove(const Peer& peer) {
    Unseat(peer, false);
}

void Relay::Lose(const Peer& peer) {
    Unseat(peer, true);
}

void Relay::Unseat(const Peer& peer, bool gone) {
    const Seat* seat = SeatOf(peer);
    if (!seat) return;
    Room& room = seat->room->second;
    // Copied, because erasing the room destroys its own terms, and the event below still needs
    // them.
    const net::JoinRoom terms = room.terms;
    room.Remove(seat->client, gone);
    // The room goes before the seat: `seat` points into the entry that seats.erase destroys.
    if (room.Empty()) rooms.erase(seat->room);
    seats.erase(peer.playerId);
    SeatsChanged.Raise(terms);
}

void Relay::Displace(const std::string& playerId) {
    const auto seat = seats.find(playerId);
    if (seat == seats.end()) return;
    // Taken out of the seat first, since Remove erases the seat. The connection itself stays, and
    // can still be told.
    Peer& former = *seat->second.peer;
    Remove(former);
    former.Send(Packed(net::Displaced{}), Haste::AtOnce);
}

std::optional<net::JoinRoom> Relay::RoomOf(const std::string& playerId) const {
    const auto seat = seats.find(playerId);
    if (seat == seats.end()) return std::nullopt;
    return seat->second.room->first;
}

Occupancy Relay::OccupancyOf(const net::JoinRoom& terms) const {
    const auto room = rooms.find(terms);
    // Rooms are erased when the last player goes, so one that is not found counts as empty.
    if (room == rooms.end()) return Occupancy::Empty;
    return room->second.Full() ? Occupancy::Full : Occupancy::Open;
}

bool Relay::Pass(const Peer& peer, net::SetState state) {
    // A single slot that does not fit refuses the whole state, so none of it is passed on in part.
    if (state.slots.size() > Limits::Slots || !std::ranges::all_of(state.slots, Fits)) return false;
    if (const Seat* seat = SeatOf(peer)) seat->room->second.Pass(seat->client, std::move(state));
    return true;
}

bool Relay::Pass(const Peer& peer, net::MakeCall call) {
    if (call.call.bytes.size() > Limits::CallBytes) return false;
    if (const Seat* seat = SeatOf(peer)) seat->room->second.Pass(seat->client, std::move(call));
    return true;
}

const Relay::Seat* Relay::SeatOf(const Peer& peer) const {
    const auto seat = seats.find(peer.playerId);
    // The id alone is not enough, because a player may have several connections: only the one that
    // took the seat can use or give it up. The pointer holds until the seat is erased.
    return seat != seats.end() && seat->second.peer == &peer ? &seat->second : nullptr;
}

}  // namespace server
