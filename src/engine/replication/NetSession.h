#pragma once

#include <map>

#include "base/Event.h"
#include "engine/replication/Motion.h"
#include "engine/replication/NetObject.h"

namespace net {
class Rooms;
}

namespace engine {

class Template;

/// Keeps one object for each player of the room that this device is in, and carries their variables, calls and motion.
/// The objects outlive scenes, and go when the room or this component does.
class NetSession final : public Component {
public:
    static constexpr int Order = EngineOrder;

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// Its root has a `NetObject`.
    std::shared_ptr<Template> playerTemplate;

    /// From now on every room that is entered is replicated.
    void Follow(net::Rooms& followed);

    bool Listening() const { return own != nullptr; }
    /// Why the last room was lost; empty when it was left.
    const std::string& DisconnectReason() const { return disconnectReason; }
    /// Both are `net::Nobody` outside a room.
    ClientId LocalClient() const;
    ClientId RoomOwner() const;
    bool IsRoomOwner() const { return Listening() && LocalClient() == RoomOwner(); }
    /// Null until it has spawned.
    NetObject* ObjectOf(ClientId client) const;

    /// Another player has gone, and so has their object. `RoomOwner` is already the new one.
    base::Event<ClientId> ClientLeft;

private:
    friend class NetCall;
    friend class NetVariable;

    struct Player {
        Ref<NetObject> object;
        Motion motion;
    };

    void Enter(const std::vector<net::RoomMember>& others);
    Player& Create(ClientId client);
    void SpawnOwn();
    void Despawn(ClientId client);
    void DespawnAll();

    void ReceiveState(ClientId from, const std::vector<net::Slot>& slots);
    void ReceiveCall(const net::CallMade& call);
    void PlayMotion();

    void SendVariable(std::size_t index, std::string value) const;
    void SendCall(net::MakeCall call) const;
    void SendMotion();

    net::Rooms* rooms = nullptr;
    std::map<ClientId, Player> players;
    Player* own = nullptr;
    bool announced = false;  // The others have been sent this device's object.
    std::string disconnectReason;
    base::Subscriptions subscriptions;
};

}  // namespace engine
