#pragma once

#include <string>
#include <vector>

namespace game {

/// Which rooms belong to which place. A map's key is its short name, and a dungeon run's is "rift-" and its id.
struct RoomNames {
    /// Empty where there is no room.
    static std::string KeyOfActiveScene();
    static bool IsDungeon(std::string_view key);
    /// In the order in which they are filled. Each version of the game has rooms of its own.
    static std::vector<std::string> RoomIds(std::string_view key);
};

}  // namespace game
