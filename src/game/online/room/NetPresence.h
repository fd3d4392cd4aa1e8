#pragma once

#include "engine/replication/NetTypes.h"
#include "game/Prelude.h"

namespace game {

class NetTamer;
using engine::ClientId;

/// The room that the player shares with the others on their map, and who is in it.
class NetPresence {
public:
    static constexpr int RoomSize = 30, MaxRooms = 20;

    static void ResetStatics();
    static void Boot();

    /// In the order in which they came into being here, this device's own among them.
    static const std::vector<NetTamer*>& Players() { return players; }
    /// These two are null for a player who is not in the room.
    static NetTamer* Me();
    static NetTamer* PlayerOf(ClientId client);
    static int OthersHere();

    static bool Connected();
    static bool Joining();
    /// By the server's count, which is a moment ahead of `Players`.
    static int PlayersHere();
    /// Empty outside a room.
    static std::string Room();
    /// Of the room that is wanted: "forest", "rift-" and a run's id, or empty.
    static std::string MapKey();

    /// The player is in the room of the active scene. Just after a travel, the room is still the last map's.
    static bool Shared();
    /// This device runs the monsters and the boss: it owns the room, or shares none.
    static bool Authority();

    /// A player is listed once, however often this is called.
    static void Register(NetTamer& player);
    static void Unregister(NetTamer& player) { std::erase(players, &player); }

private:
    class Runner;

    static inline std::vector<NetTamer*> players;
    static Ref<Runner> runner;
};

}  // namespace game
