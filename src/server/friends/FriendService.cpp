/*
 * Joins the stored ties between players with presences held in memory, and sends changes to the
 * devices that called Start. Store work leaves through Peer::Run and comes back as a function that
 * may touch the maps. `watchers` is the reverse of the listeners' `friendIds`, and Learn,
 * StopWatching and Remove must keep the two in step. A presence change made here goes through
 * Announce to friends on this node and to the cluster; Show alone handles one that came from
 * elsewhere.
 */
#include "server/friends/FriendService.h"

#include "server/friends/Ties.h"

namespace server {
namespace {

// Bounds the InStore calls under way for all peers together; beyond it the answer is Busy.
constexpr int MostErrands = 2000;

}  // namespace

/// What each of two players is to the other.
struct FriendService::BothSides {
    // Reads the tie once in each direction, as each player sees it, and fails if either read
    // fails.
    static base::Result<BothSides> Read(Database& database, const TieChanged& tie) {
        const auto forActor = Ties::Between(database, tie.actorId, tie.otherId);
        if (!forActor) return base::Fail(forActor);
        return base::IfOk(Ties::Between(database, tie.otherId, tie.actorId),
                          [&](net::Relationship forOther) { return BothSides{*forActor, std::move(forOther)}; });
    }

    net::Relationship forActor;
    net::Relationship forOther;
};

void FriendService::InStore(Peer& peer, const Replier& reply, auto work, auto finish) {
    if (errands >= MostErrands) return reply(Busy());
    ++errands;
    // The outer function evaluates `work()` for the capture and must leave this object's maps
    // alone. The function it returns carries the outcome back to where `errands` and the maps are
    // changed without a lock.
    peer.Run([=, this] {
        return [this, reply, finish, outcome = work()] {
            --errands;
            reply(outcome ? finish(*outcome) : RefusalOf(outcome.error()));
        };
    });
}

void FriendService::Start(Peer& peer, const Replier& reply) {
    // The device is listed before the read begins, so that a change made meanwhile still reaches
    // it. Starting again reads the list anew without listing the device twice.
    std::vector<Peer*>& devices = listeners[peer.playerId].devices;
    if (std::ranges::count(devices, &peer) == 0) devices.push_back(&peer);
    const auto read = [this, id = peer.playerId] { return Ties::AllOf(database, id); };
    InStore(peer, reply, read, [this, id = peer.playerId](std::vector<net::Relationship> all) -> net::Answer {
        for (net::Relationship& relationship : all) Learn(id, relationship);
        return net::Roster{std::move(all)};
    });
}

void FriendService::Change(Peer& peer, const net::ChangeRelation& change, const Replier& reply) {
    const TieChanged tie{peer.playerId, change.playerId};
    const auto apply = [this, tie, change] {
        return base::IfOk(Ties::Change(database, tie.actorId, change.change, tie.otherId),
                          [&] { return BothSides::Read(database, tie); });
    };
    InStore(peer, reply, apply, [this, tie](BothSides sides) -> net::Answer {
        TellBoth(std::move(sides));
        // Other nodes get only the two ids, and read the tie for themselves in Refresh.
        cluster.Tell(tie);
        return net::Done{};
    });
}

net::Answer FriendService::Publish(const Peer& peer, const net::PublishPresence& published) {
    const auto listener = listeners.find(peer.playerId);
    if (listener == listeners.end()) return net::Refusal{"Friends are not started", net::ErrorCodes::InvalidParameters};
    // An invisible player gets a default presence, so friends see neither the activity nor the
    // time.
    const bool hidden = published.availability == net::Availability::Invisible;
    listener->second.presence =
        hidden ? net::Presence{} : net::Presence{published.availability, clock(), published.activity};
    Announce({peer.playerId, listener->second.presence});
    return net::Done{};
}

void FriendService::Remove(const Peer& peer) {
    const auto found = listeners.find(peer.playerId);
    if (found == listeners.end()) return;
    Listener& listener = found->second;
    std::erase(listener.devices, &peer);
    // The player stays as they are while another of their devices is listed.
    if (!listener.devices.empty()) return;
    listener.presence.availability = net::Availability::Offline;
    Announce({peer.playerId, listener.presence});
    // These links must go before the listener does, since its `friendIds` tell where they are.
    // StopWatching does not touch that set, so the loop may walk it.
    for (const std::string& friendId : listener.friendIds) StopWatching(peer.playerId, friendId);
    listeners.erase(found);
}

void FriendService::Show(NodeId node, const net::PresenceChanged& change) {
    // Friends are sent what Set returns and not the incoming presence, which speaks for one node
    // only.
    const net::ServerMessage message = net::PresenceChanged{change.playerId, presences.Set(node, change)};
    const auto watching = watchers.find(change.playerId);
    if (watching == watchers.end()) return;
    for (const std::string& friendId : watching->second) Tell(friendId, message);
}

// The notice holds no relation: when both players change their tie at once, it could be the older of the two.
void FriendService::Refresh(const TieChanged& change) {
    // One of the two listening here is enough, since TellBoth skips a player who is not.
    auto listener = listeners.find(change.otherId);
    if (listener == listeners.end()) listener = listeners.find(change.actorId);
    if (listener == listeners.end()) return;
    // There is a front device: Start lists one with each new listener, and Remove erases the
    // listener along with its last.
    listener->second.devices.front()->Run([this, change] {
        return [this, sides = BothSides::Read(database, change)] {
            sides ? TellBoth(*sides) : LogError(sides.error().message);
        };
    });
}

void FriendService::RepeatPresences() {
    for (const net::PresenceChanged& change : presences.AllOn(ThisNode)) cluster.Tell(change);
}

void FriendService::ForgetNode(NodeId node) {
    for (net::PresenceChanged& change : presences.AllOn(node)) {
        change.presence.availability = net::Availability::Offline;
        // Show and not Announce, so friends here learn of it and nothing is sent to the cluster.
        Show(node, change);
    }
}

void FriendService::TellBoth(BothSides sides) {
    // Each relationship names the player it is about, so the actor's id is in the other's side and
    // the other's id in the actor's.
    const std::string actor = sides.forOther.playerId, other = sides.forActor.playerId;
    // Learn comes before Tell because it fills in the presence that the message carries.
    Learn(actor, sides.forActor);
    Learn(other, sides.forOther);
    Tell(actor, net::RelationChanged{sides.forActor, true});
    Tell(other, net::RelationChanged{sides.forOther, false});
}

void FriendService::Learn(const std::string& playerId, net::Relationship& relationship) {
    const auto listener = listeners.find(playerId);
    if (listener == listeners.end()) return;
    const std::string& otherId = relationship.playerId;
    // The old link is always dropped first and made again only for a friend, so new, unchanged and
    // ended friendships take the same path.
    if (listener->second.friendIds.erase(otherId)) StopWatching(playerId, otherId);
    if (relationship.relation != net::Relation::Friend) return;
    listener->second.friendIds.insert(otherId);
    watchers[otherId].insert(playerId);
    relationship.presence = presences.Of(otherId);
}

void FriendService::StopWatching(const std::string& playerId, const std::string& friendId) {
    // Indexing may create an empty set here; the last line removes it, so that only watched
    // players have an entry.
    std::set<std::string>& watching = watchers[friendId];
    watching.erase(playerId);
    if (watching.empty()) watchers.erase(friendId);
}

void FriendService::Announce(const net::PresenceChanged& change) {
    Show(ThisNode, change);
    cluster.Tell(change);
}

void FriendService::Tell(const std::string& playerId, const net::ServerMessage& message) {
    const auto listener = listeners.find(playerId);
    if (listener == listeners.end()) return;
    for (Peer* device : listener->second.devices) device->Send(Packed(message), Haste::Paced);
}

}  // namespace server
