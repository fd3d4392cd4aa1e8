#pragma once

#include "engine/replication/NetTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class NetCall;
class NetSession;
class NetVariable;

/// One player's object, of which every device in the room has a copy. A game derives from it and declares its
/// variables and calls as members; their order is their number on the wire. Only the copy on the player's own device
/// can write or call, and a call runs on the receiver's copy of the same object: its sender is `OwnerClient`.
class NetObject : public Component {
public:
    /// The variables and transforms have their first values, which raise no change.
    virtual void OnSpawn() {}
    /// The entity is destroyed at the end of the frame.
    virtual void OnDespawn() {}

    bool Spawned() const { return session != nullptr; }
    /// Whether it is this device's own.
    bool IsOwner() const { return local; }
    ClientId OwnerClient() const { return client; }
    /// The account that its owner is signed in to, on the server's word.
    const std::string& PlayerId() const { return playerId; }
    /// Whether its owner is the room's, at this moment.
    bool OwnsRoom() const;

private:
    friend class NetCall;
    friend class NetSession;
    friend class NetVariable;

    NetSession* session = nullptr;
    bool local = false;
    ClientId client = net::Nobody;
    std::string playerId;
    std::vector<NetVariable*> variables;
    std::vector<NetCall*> calls;
};

}  // namespace engine
