#pragma once

#include "engine/replication/NetSession.h"
#include "game/Prelude.h"

namespace game {

/// Keeps the one session that replicates the player's rooms.
class NetBootstrap {
public:
    static constexpr std::string_view ManagerPath = "Net/NetManager";

    /// Null before the first join, and after a reset.
    static engine::NetSession* Manager() { return manager; }
    static base::Result<> EnsureManager();
    static void Reset();

private:
    static inline Ref<engine::NetSession> manager;
};

}  // namespace game
