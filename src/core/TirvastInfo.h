#pragma once

#include <string_view>

namespace core {

/// Names that the game, its content and its server agree on.
struct TirvastInfo {
    static constexpr std::string_view BootScene = "Tirvast_Boot";
    static constexpr std::string_view ForestScene = "Tirvast_SecretForest";
    static constexpr std::string_view CapitalScene = "Tirvast_Capital";
    static constexpr std::string_view VolcanoScene = "Tirvast_Volcano";
    static constexpr std::string_view WorldScenes[] = {ForestScene, CapitalScene, VolcanoScene};
    /// Begins the key of a dungeon run's room, after which the run's instance follows.
    static constexpr std::string_view DungeonRoomKey = "rift-";
};

}  // namespace core
