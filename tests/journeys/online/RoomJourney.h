#pragma once

#include "drive/Bot.h"
#include "game/online/room/NetPresence.h"
#include "journeys/social/SocialJourney.h"

namespace test {

/// A journey in which it matters who owns the room, which is whoever has been there longest.
class RoomJourney : public SocialJourney {
protected:
    static inline const std::string Forest{core::TirvastInfo::ForestScene}, Capital{core::TirvastInfo::CapitalScene};

    /// Mali quits and comes back, and so no longer owns the room.
    void ComeBackLast();
    void StopServer();
    /// By the server's record.
    core::SaveData RecordOf(const std::string& playerId);
};

}  // namespace test
