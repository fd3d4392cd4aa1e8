/*
 * Puts a player into a room without running a game: it signs in as a guest, joins, and publishes a
 * position and a name. The constructor does all of this in order, and each step waits for the
 * server, so a finished Bot is already visible to others.
 */
#include "drive/Bot.h"

#include "engine/platform/Time.h"
#include "game/boss/BossDungeon.h"
#include "game/online/room/NetPresence.h"
#include "support/Await.h"
#include "support/server/Must.h"

namespace test {
namespace {

engine::NetPose Pose(const engine::Vec3& position, float yaw) {
    // A turn about the vertical axis leaves x and z at zero, so y and w are enough. Both lie
    // between -1 and 1 and are scaled to 16 bits: a yaw of 90 gives 0.7071, sent as 23169.
    const engine::Quat turn = engine::Euler(0.f, yaw, 0.f);
    const auto fraction = [](float part) { return static_cast<std::int16_t>(part * INT16_MAX); };
    return {.position = position, .y = fraction(turn.y), .w = fraction(turn.w)};
}

}  // namespace

Bot::Bot(Session& session, const std::string& roomId, const std::string& name, const engine::Vec3& position)
    : accounts(session.Server().Url(), data / "session.json") {
    session.inCompany = true;
    Must(Await(accounts.SignInAnonymously()));
    // The room's id alone tells a dungeon from a common room, and with it the limit on players.
    const bool dungeon = roomId.contains("-rift-");
    const int limit = dungeon ? game::BossDungeon::MaxPlayers : game::NetPresence::RoomSize;
    Must(Await(live.rooms.CreateOrJoin(roomId, limit, dungeon)));
    StandAt(position);
    Set(Slot::Name, name);
}

void Bot::StandAt(const engine::Vec3& position, float yaw) {
    // 110 degrees off the facing puts the partner at the side and slightly behind.
    const engine::Vec3 beside = position + 1.2f * engine::DirectionOfYaw(yaw + 110.f);
    Set(Slot::Motion, engine::MotionSample{.milliseconds = static_cast<std::uint32_t>(engine::Time::Real() * 1000),
                                           .poses = {Pose(position, yaw), Pose(beside, yaw)}});
}

void Bot::Sync() {
    Must(Await(live.link.Ask<void>(net::Sync{})));
}

}  // namespace test
