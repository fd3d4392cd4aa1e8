#include "server/friends/FriendService.h"

#include "server/friends/Ties.h"

namespace server {
namespace {

constexpr int MostErrands = 2000;

/// What each of two players is to the other.
struct BothSides {
    net::Relationship forActor;
    net::Relationship forOther;
};

base::Result<BothSides> Apply(Database& database, const std::string& actor, const net::ChangeRelation& change) {
    const std::string& other = change.playerId;
    const auto forActor = base::IfOk(Ties::Change(database, actor, change.change, other),
                                     [&] { return Ties::Between(database, actor, other); });
    if (!forActor) return base::Fail(forActor);
    return base::IfOk(Ties::Between(database, other, actor),
                      [&](net::Relationship forOther) { return BothSides{*forActor, std::move(forOther)}; });
}

}  // namespace

void FriendService::InStore(Peer& peer, const Replier& reply, auto work, auto finish) {
    if (errands >= MostErrands) return reply(net::Refusal{"The server is busy", net::ErrorCodes::Unavailable});
    ++errands;
    peer.Run([=, this] {
        return [this, reply, finish, outcome = work()] {
            --errands;
            reply(outcome ? finish(*outcome) : RefusalOf(outcome.error()));
        };
    });
}

void FriendService::Start(Peer& peer, const Replier& reply) {
    std::vector<Peer*>& devices = listeners[peer.playerId].devices;
    if (std::ranges::count(devices, &peer) == 0) devices.push_back(&peer);
    const auto read = [this, id = peer.playerId] { return Ties::AllOf(database, id); };
    InStore(peer, reply, read, [this, id = peer.playerId](std::vector<net::Relationship> all) -> net::Answer {
        for (net::Relationship& relationship : all) Learn(id, relationship);
        // What was published while the list was being read has reached nobody yet.
        if (const auto listener = listeners.find(id); listener != listeners.end()) Announce(id, listener->second);
        return net::Roster{std::move(all)};
    });
}

void FriendService::Change(Peer& peer, const net::ChangeRelation& change, const Replier& reply) {
    const auto apply = [this, id = peer.playerId, change] { return Apply(database, id, change); };
    InStore(peer, reply, apply, [this](BothSides sides) -> net::Answer {
        const std::string actor = sides.forOther.playerId, other = sides.forActor.playerId;
        Learn(actor, sides.forActor);
        Learn(other, sides.forOther);
        Tell(actor, net::RelationChanged{sides.forActor, true});
        Tell(other, net::RelationChanged{sides.forOther, false});
        return net::Done{};
    });
}

net::Answer FriendService::Publish(const Peer& peer, const net::PublishPresence& published) {
    const auto listener = listeners.find(peer.playerId);
    if (listener == listeners.end()) return net::Refusal{"Friends are not started", net::ErrorCodes::InvalidParameters};
    const bool hidden = published.availability == net::Availability::Invisible;
    listener->second.presence =
        hidden ? net::Presence{} : net::Presence{published.availability, clock(), published.activity};
    Announce(peer.playerId, listener->second);
    return net::Done{};
}

void FriendService::Remove(const Peer& peer) {
    const auto found = listeners.find(peer.playerId);
    if (found == listeners.end()) return;
    Listener& listener = found->second;
    std::erase(listener.devices, &peer);
    if (!listener.devices.empty()) return;
    listener.presence.availability = net::Availability::Offline;
    Announce(peer.playerId, listener);
    listeners.erase(found);
}

void FriendService::Learn(const std::string& playerId, net::Relationship& relationship) {
    const auto listener = listeners.find(playerId);
    if (listener == listeners.end()) return;
    listener->second.friendIds.erase(relationship.playerId);
    if (relationship.relation != net::Relation::Friend) return;
    listener->second.friendIds.insert(relationship.playerId);
    const auto other = listeners.find(relationship.playerId);
    if (other != listeners.end()) relationship.presence = other->second.presence;
}

void FriendService::Announce(const std::string& playerId, const Listener& listener) {
    const net::ServerMessage message = net::PresenceChanged{playerId, listener.presence};
    for (const std::string& friendId : listener.friendIds) Tell(friendId, message);
}

void FriendService::Tell(const std::string& playerId, const net::ServerMessage& message) {
    const auto listener = listeners.find(playerId);
    if (listener == listeners.end()) return;
    for (Peer* device : listener->second.devices) device->Send(Packed(message), Haste::Paced);
}

}  // namespace server
