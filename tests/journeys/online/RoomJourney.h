#pragma once

#include "drive/Bot.h"
#include "drive/Companion.h"
#include "game/online/player/NetTamer.h"
#include "game/online/room/NetPresence.h"
#include "journeys/FieldJourney.h"

namespace test {

/// A journey on a map that is shared with other players. Whoever comes first owns the room.
class RoomJourney : public FieldJourney {
protected:
    static inline const std::string Forest = "Tirvast_SecretForest", Capital = "Tirvast_Capital";

    /// The id of a map's first room.
    static std::string RoomOf(std::string_view mapKey);
    /// `save` under another name.
    core::SaveData SaveOf(std::string name) const;

    /// Enters the scene, and waits for its room.
    void EnterRoom(const std::string& scene);
    /// Another game does the same.
    std::unique_ptr<Companion> Join(const core::SaveData& theirs, const std::string& scene);
    /// Waits until this game shows that player.
    game::NetTamer& Other(std::string_view name);
    /// By the server's record.
    int GoldOf(const game::NetTamer& player);
};

}  // namespace test
