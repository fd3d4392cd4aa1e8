#include "journeys/online/RoomJourney.h"

#include "game/online/room/RoomNames.h"

namespace test {

using game::NetPresence, game::NetTamer;

std::string RoomJourney::RoomOf(std::string_view mapKey) {
    return game::RoomNames::RoomIds(mapKey).front();
}

core::SaveData RoomJourney::SaveOf(std::string name) const {
    core::SaveData theirs = save;
    theirs.playerName = std::move(name);
    return theirs;
}

void RoomJourney::EnterRoom(const std::string& scene) {
    Enter(scene);
    Until(NetPresence::Shared, "the room");
    Wait(.5);
}

std::unique_ptr<Companion> RoomJourney::Join(const core::SaveData& theirs, const std::string& scene) {
    auto companion = std::make_unique<Companion>(*this, theirs, scene);
    companion->Do("wait 1.5");
    return companion;
}

NetTamer& RoomJourney::Other(std::string_view name) {
    const auto find = [&] { return std::ranges::find(NetPresence::Players(), name, &NetTamer::PlayerName); };
    Until([&] { return find() != NetPresence::Players().end(); }, name);
    return **find();
}

int RoomJourney::GoldOf(const NetTamer& player) {
    int gold = 0;
    Server().ChangeRecord(player.PlayerId(), [&](const core::SaveData& record) { gold = record.purse.gold; });
    return gold;
}

}  // namespace test
