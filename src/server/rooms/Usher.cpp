/*
 * Answers a join in two steps, since the cluster must first say where the room is. Join stores the
 * request under a ticket and asks; Finish takes it out again and seats the player, refuses, or
 * names the other node. Report tells the cluster how full a room is, after seat changes and when a
 * join leaves its room empty.
 */
#include "server/rooms/Usher.h"

namespace server {
namespace {

constexpr std::size_t MostWaiting = 2000;

// The limit and privacy are part of the name, so "hall 4 public" and "hall 8 public" are two rooms
// to the cluster.
std::string NameOf(const net::JoinRoom& terms) {
    return fmt::format("{} {} {}", terms.id, terms.limit, terms.isPrivate ? "private" : "public");
}

}  // namespace

Usher::Usher(Relay& relay, Cluster& cluster)
    : relay(relay),
      cluster(cluster),
      seatsChanged(relay.SeatsChanged.Subscribe(std::bind_front(&Usher::Report, this))) {}

void Usher::Join(Peer& peer, const net::JoinRoom& terms, const Replier& reply) {
    if (const auto refusal = relay.Objection(peer, terms)) return reply(*refusal);
    if (waiting.size() >= MostWaiting) return reply(Busy());
    // Stored before Place is called, so that Finish finds it however soon the answer comes.
    waiting.emplace(++tickets, Request{&peer, terms, reply});
    cluster.Tell(SeatSought{peer.playerId});
    cluster.Place(NameOf(terms), std::bind_front(&Usher::Finish, this, tickets));
}

void Usher::Rejoin(Peer& peer, const std::string& roomId, const Replier& reply) {
    const auto terms = relay.RoomOf(peer.playerId);
    if (!terms || terms->id != roomId) {
        return reply(net::Refusal{"You have no place in that room", net::ErrorCodes::NotFound});
    }
    relay.Remove(peer);
    relay.Displace(peer.playerId);
    Join(peer, *terms, reply);
}

void Usher::Remove(const Peer& peer) {
    for (auto& [ticket, request] : waiting) {
        // The request itself stays, since its Finish may still have to report the room empty.
        if (request.peer == &peer) request.peer = nullptr;
    }
    relay.Lose(peer);
}

void Usher::Unseat(const std::string& playerId) {
    relay.Displace(playerId);
    cluster.Tell(SeatSought{playerId});
}

void Usher::Finish(std::uint64_t ticket, const RoomPlace& place) {
    // Taken out first, or Report would count this very request as one that still waits.
    // ForgetWaiting may have dropped it already.
    const auto finished = waiting.extract(ticket);
    if (!finished) return;
    const auto& [peer, terms, reply] = finished.mapped();
    if (peer) reply(Lead(*peer, terms, place));
    if (relay.OccupancyOf(terms) == Occupancy::Empty) Report(terms);
}

net::Answer Usher::Lead(Peer& peer, const net::JoinRoom& terms, const RoomPlace& place) {
    if (place.here) return relay.Join(peer, terms);
    if (place.full) return Relay::NoSeatLeft();
    return net::OtherNode{place.nodeUrl};
}

void Usher::Report(const net::JoinRoom& terms) {
    const Occupancy occupancy = relay.OccupancyOf(terms);
    // The cluster may already have said that the room is here, to someone who is not seated yet.
    const auto awaits = [&](const auto& entry) { return entry.second.terms == terms; };
    if (occupancy == Occupancy::Empty && std::ranges::any_of(waiting, awaits)) return;
    cluster.Report(NameOf(terms), occupancy);
}

}  // namespace server
