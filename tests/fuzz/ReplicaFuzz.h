#pragma once

#include "engine/replication/NetSession.h"
#include "engine/scene/World.h"
#include "net/live/LiveServices.h"
#include "support/server/LocalServer.h"

namespace test {

/// A game in a room, to which the server and the other players say anything.
class ReplicaFuzz {
public:
    ReplicaFuzz();

    /// Plays a run of the server's messages, a frame after each, with clients 1 and 2 in the room. Throws when an
    /// object ends up nowhere. Returns the number of calls and changes that their objects heard.
    int Play(std::string_view bytes);

private:
    void Hear(const net::ServerMessage& message);

    LocalServer server;
    net::Accounts accounts;
    engine::World world;
    net::LiveServices live{accounts};
    engine::Ref<engine::NetSession> session;
};

}  // namespace test
