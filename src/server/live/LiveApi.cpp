/*
 * Takes in packed messages from players and notices from other nodes, and passes them to the
 * relay, the usher and the friends. `Receive` unpacks a batch, charges the sender for it and gives
 * each message to `Handle`, which passes game traffic on and sends questions to `Answer`. A
 * question is answered through a `Replier`, so the answer may also come after the call has
 * returned.
 */
#include "server/live/LiveApi.h"

#include "base/Overloaded.h"
#include "server/players/Sightings.h"

namespace server {
namespace {

// What a message takes from its sender's allowance, besides its bytes.
constexpr std::size_t LightCost = 100;
constexpr std::size_t HeavyCost = 4000;

// Questions other than `Sync` are the heavy ones. A full allowance of 524,288 bytes covers at most
// 131 of them at once, and its refill of 65,536 a second about 16 a second.
std::size_t CostOf(const net::ClientMessage& message) {
    const auto* ask = std::get_if<net::Ask>(&message);
    return ask && !std::holds_alternative<net::Sync>(ask->question) ? HeavyCost : LightCost;
}

}  // namespace

// The handler keeps a reference to `accounts`, which must outlive the router's use of it.
void LiveApi::AddRoute(Router& router, AccountStore& accounts) {
    router.Get(net::Routes::Live, [&accounts](const Request& request) {
        return base::IfOk(accounts.Authenticate(request.bearerToken),
                          [](std::string playerId) { return Response{.livePlayer = std::move(playerId)}; });
    });
}

void LiveApi::TakenOver(const std::string& playerId) {
    usher.Unseat(playerId);
}

bool LiveApi::Receive(Peer& peer, std::string_view bytes) {
    auto messages = net::UnpackAll<net::ClientMessage>(bytes);
    if (!messages || messages->empty() || !cluster.Joined()) return false;
    std::size_t cost = bytes.size();
    for (const net::ClientMessage& message : *messages) cost += CostOf(message);
    // The whole batch is paid for before its first message is handled, so an overdrawn one has no
    // effect at all. After that, the first message that fails stops those behind it. A peer's
    // first batch creates its allowance, which starts full.
    return allowances[&peer].Spend(cost, clock()) && std::ranges::all_of(*messages, [&](net::ClientMessage& message) {
               return Handle(peer, std::move(message));
           });
}

void LiveApi::Closed(Peer& peer) {
    // The key is the peer's address, so it must go before the peer does: `CutOff` calls through
    // it, and a later peer at the same address would inherit what is left.
    allowances.erase(&peer);
    usher.Remove(peer);
    friends.Remove(peer);
}

void LiveApi::Hear(NodeId from, const Notice& notice) {
    std::visit(base::Overloaded{
                   [&](const NodeArrived&) { friends.RepeatPresences(); },
                   [&](const SeatSought& sought) { relay.Displace(sought.playerId); },
                   [&](const TieChanged& change) { friends.Refresh(change); },
                   [&](const net::PresenceChanged& change) { friends.Show(from, change); },
               },
               notice);
}

void LiveApi::CutOff() {
    // The cluster gives no more answers to places asked for before the cut, so whoever waits for
    // one is forgotten first.
    usher.ForgetWaiting();
    for (const auto& [peer, allowance] : allowances) peer->Close();
}

bool LiveApi::Handle(Peer& peer, net::ClientMessage message) {
    return std::visit(base::Overloaded{
                          [&](net::SetState& state) { return relay.Pass(peer, std::move(state)); },
                          [&](net::MakeCall& call) { return relay.Pass(peer, std::move(call)); },
                          [&](const net::Ask& ask) {
                              // A refused question is still a handled message: the refusal travels
                              // in the reply, and the rest of the batch goes on.
                              Answer(peer, ask.question, Replier(peer, ask.number));
                              return true;
                          },
                      },
                      message);
}

void LiveApi::Answer(Peer& peer, const net::Question& question, const Replier& reply) {
    std::visit(base::Overloaded{
                   [&](const net::Sync&) { reply(net::Done{}); },
                   [&](const net::JoinRoom& join) { Join(peer, join, reply); },
                   [&](const net::RejoinRoom& rejoin) { usher.Rejoin(peer, rejoin.id, reply); },
                   [&](const net::LeaveRoom& leave) { reply(relay.Leave(peer, leave.client)); },
                   [&](const net::ListRooms&) { reply(relay.RoomsOf(peer)); },
                   [&](const net::StartFriends&) { friends.Start(peer, reply); },
                   [&](const net::ChangeRelation& change) { friends.Change(peer, change, reply); },
                   [&](const net::PublishPresence& presence) { reply(friends.Publish(peer, presence)); },
               },
               question);
}

/// The server times a boss fight from the moment the player's game asks into the dungeon's room.
void LiveApi::Join(Peer& peer, const net::JoinRoom& join, const Replier& reply) {
    // A join that the relay objects to must not start the clock. The time is noted before the
    // usher is asked, as finding the room's node may take a while.
    if (Sightings::IsDungeonRoom(join.id) && !relay.Objection(peer, join)) {
        const base::Result<> noted = Sightings::EnteredDungeon(database, peer.playerId, join.id, clock());
        // A failed note is only logged, and the player still gets into the room.
        if (!noted) LogError(fmt::format("Player {} entering a dungeon: {}", peer.playerId, noted.error().message));
    }
    usher.Join(peer, join, reply);
}

}  // namespace server
