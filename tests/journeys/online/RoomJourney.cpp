/*
 * Lets a journey give up ownership of its room, lose its server and read a player's record there.
 */
#include "journeys/online/RoomJourney.h"

#include "engine/assets/Scenes.h"

namespace test {

using game::NetPresence;

void RoomJourney::ComeBackLast() {
    Reenter(std::string(engine::Service<engine::Scenes>().ActiveName()));
    Until([] { return !NetPresence::Authority(); }, "another's room");
    Wait(.5);
}

void RoomJourney::StopServer() {
    Server().Stop();
    ExpectTrouble("Presence: couldn't join");
    ExpectTrouble("Server call 'events' failed");
}

core::SaveData RoomJourney::RecordOf(const std::string& playerId) {
    // ChangeRecord hands the record to a callback; copying it out and leaving it untouched turns
    // the change into a plain read.
    core::SaveData found;
    Server().ChangeRecord(playerId, [&](const core::SaveData& record) { found = record; });
    return found;
}

}  // namespace test
