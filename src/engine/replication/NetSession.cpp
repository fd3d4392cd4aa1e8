/*
 * Mirrors the room as a map from clients to player objects. Entering a room creates this device's
 * object, then those of the others from their states, and only then announces its own; later
 * states and calls find their object through the same map. `own` tells that a room is being
 * replicated and points into `players`, so it is cleared before the map is emptied. `announced`
 * holds back single variables until the first full state has gone out.
 */
#include "engine/replication/NetSession.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/fields/Fields.h"
#include "engine/platform/Log.h"
#include "engine/replication/RemoteCalls.h"
#include "engine/replication/Replicated.h"
#include "engine/scene/World.h"
#include "net/live/Rooms.h"

namespace engine {
namespace {

constexpr std::uint8_t MotionSlot = 0;
constexpr std::uint8_t FirstVariableSlot = 1;

// Slot 0 belongs to the motion, so variable 0 goes into slot 1 and variable 4 into slot 5.
net::Slot VariableSlot(std::size_t index, std::string value) {
    if (FirstVariableSlot + index >= net::RoomLimits::Slots || value.size() > net::RoomLimits::SlotBytes) {
        Abort("A player's object has too many variables, or one that is too large");
    }
    return {static_cast<std::uint8_t>(FirstVariableSlot + index), {std::move(value)}};
}

}  // namespace

TIRVAST_COMPONENT(NetSession);

void NetSession::Describe(Fields& fields) {
    fields.Required("playerTemplate", playerTemplate);
    fields.Shown("players", static_cast<int>(players.size()));
    fields.Shown("isRoomOwner", IsRoomOwner());
}

void NetSession::OnDestroy() {
    subscriptions = {};
    DespawnAll();
}

void NetSession::Follow(net::Rooms& followed) {
    rooms = &followed;
    subscriptions = {};
    subscriptions += rooms->Entered.Subscribe([this](const auto& others) { Enter(others); });
    subscriptions += rooms->Ended.Subscribe([this](const std::string& reason) {
        // Set first, so that `OnDespawn` can already read the reason.
        disconnectReason = reason;
        DespawnAll();
    });
    subscriptions += rooms->Left.Subscribe([this](ClientId client) {
        // The player leaves the map before the event, so its listeners get null from `ObjectOf`.
        Despawn(client);
        ClientLeft.Raise(client);
    });
    subscriptions += rooms->StateCame.Subscribe([this](const auto& state) { ReceiveState(state.from, state.slots); });
    subscriptions += rooms->CallCame.Subscribe([this](const auto& call) { ReceiveCall(call); });
    subscriptions += World::Current().At(FramePhase::Loading).Subscribe([this] { PlayMotion(); });
    subscriptions += World::Current().At(FramePhase::Layout).Subscribe([this] { SendMotion(); });
}

ClientId NetSession::LocalClient() const {
    return rooms && rooms->Current() ? rooms->Current()->me : net::Nobody;
}

ClientId NetSession::RoomOwner() const {
    return rooms && rooms->Current() ? rooms->Current()->owner : net::Nobody;
}

NetObject* NetSession::ObjectOf(ClientId client) const {
    const auto found = players.find(client);
    return found == players.end() ? nullptr : found->second.object.Get();
}

void NetSession::Enter(const std::vector<net::RoomMember>& others) {
    disconnectReason.clear();
    // Must come first: `ReceiveState` ignores everything while `own` is null. Elements of a map
    // stay put, so the pointer holds while other players are added and removed.
    own = &Create(LocalClient());
    for (const net::RoomMember& other : others) {
        if (!other.state.empty()) ReceiveState(other.client, other.state);
    }
    SpawnOwn();
}

NetSession::Player& NetSession::Create(ClientId client) {
    Entity& entity = playerTemplate->InstantiateHeld();
    NetObject* object = entity.Get<NetObject>();
    if (!object) Abort("The player template has no NetObject at its root");
    object->client = client;
    object->local = client == LocalClient();
    // `at` throws for a client without an id, which `ReceiveState` rules out beforehand.
    object->playerId = rooms->Current()->playerIds.at(client);
    entity.KeepAcrossScenes();
    entity.Release();
    return players.emplace(client, Player{object, Motion(entity)}).first->second;
}

// What it writes while it spawns goes out as one state, so that nobody sees it half made.
void NetSession::SpawnOwn() {
    NetObject& object = *own->object;
    // From here on the object is writable. What `OnSpawn` sets is not sent singly, as `announced`
    // is still false, but is read into the state below.
    object.session = this;
    object.OnSpawn();
    net::SetState state{.slots = {{MotionSlot, {net::Pack(own->motion.Sample())}}}};
    for (std::size_t i = 0; i < object.variables.size(); ++i) {
        state.slots.push_back(VariableSlot(i, object.variables[i]->Packed()));
    }
    rooms->Send(std::move(state));
    announced = true;
}

void NetSession::Despawn(ClientId client) {
    // Taking the entry out first keeps `ObjectOf` from finding it during `OnDespawn`, and lets the
    // loop in `DespawnAll` end even if the object is already gone.
    const auto gone = players.extract(client);
    if (!gone || !gone.mapped().object) return;
    NetObject& object = *gone.mapped().object;
    // Cleared before the call, so variables and calls do nothing from `OnDespawn` on.
    object.session = nullptr;
    object.OnDespawn();
    object.Owner().Destroy();
}

void NetSession::DespawnAll() {
    own = nullptr;
    announced = false;
    while (!players.empty()) Despawn(players.begin()->first);
}

void NetSession::ReceiveState(ClientId from, const std::vector<net::Slot>& slots) {
    if (!own || !rooms->Current()->playerIds.contains(from)) return;
    const auto known = players.find(from);
    const bool first = known == players.end();
    Player& player = first ? Create(from) : known->second;
    const Ref<NetObject> object = player.object;
    for (const net::Slot& slot : slots) {
        // A `Changed` handler can despawn this player, and `player` goes with it, so this is asked
        // again before each slot. During a first state the object is not yet spawned, and no
        // `Changed` is raised.
        if (!object || (!first && !object->Spawned())) return;
        if (slot.index == MotionSlot) {
            player.motion.Receive(slot.value.bytes);
        } else if (const std::size_t index = slot.index - FirstVariableSlot; index < object->variables.size()) {
            object->variables[index]->Receive(slot.value.bytes);
        }
    }
    if (!first) return;
    // Places the object by its first sample before `OnSpawn` runs.
    player.motion.Play();
    object->session = this;
    object->OnSpawn();
}

void NetSession::ReceiveCall(const net::CallMade& call) {
    const NetObject* sender = ObjectOf(call.from);
    const std::string_view bytes = call.call.bytes;
    if (!sender || bytes.empty()) return;
    // A `char` may be negative; the cast gives 200 back for a byte that reads as -56.
    const auto index = static_cast<std::uint8_t>(bytes.front());
    if (index < sender->calls.size()) sender->calls[index]->Receive(bytes.substr(1));
}

void NetSession::PlayMotion() {
    for (auto& [client, player] : players) player.motion.Play();
}

void NetSession::SendVariable(std::size_t index, std::string value) const {
    if (announced) rooms->Send(net::SetState{.slots = {VariableSlot(index, std::move(value))}});
}

void NetSession::SendCall(net::MakeCall call) const {
    const std::size_t size = call.call.bytes.size();
    // Too large a call is dropped with an error, whereas too large a variable aborts.
    if (size > net::RoomLimits::CallBytes) return Log::Error("A remote call of {} bytes is too large to send", size);
    rooms->Send(std::move(call));
}

// The last sample before a rest is reliable, since none comes after it to put a lost one right.
void NetSession::SendMotion() {
    const auto sample = own ? own->motion.NextToSend() : std::nullopt;
    if (!sample) return;
    const auto delivery = sample->resting ? net::Delivery::Reliable : net::Delivery::Unreliable;
    rooms->Send(net::SetState{delivery, {{MotionSlot, {net::Pack(*sample)}}}});
}

}  // namespace engine
