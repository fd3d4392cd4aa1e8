/*
 * Turns the active scene into a room key, and a key into the ids to try when joining. The dungeon
 * prefix ties the two together: KeyOfActiveScene puts it before a run's id, and IsDungeon and
 * RoomIds tell runs from maps by it.
 */
#include "game/online/room/RoomNames.h"

#include "core/TirvastInfo.h"
#include "engine/assets/Scenes.h"
#include "engine/platform/Application.h"
#include "game/boss/BossDungeon.h"
#include "game/online/room/NetPresence.h"

namespace game {
namespace {

constexpr std::string_view DungeonPrefix = core::TirvastInfo::DungeonRoomKey;
constexpr std::pair<std::string_view, std::string_view> Maps[] = {
    {core::TirvastInfo::CapitalScene, "capital"},
    {core::TirvastInfo::ForestScene, "forest"},
    {core::TirvastInfo::VolcanoScene, "volcano"},
};

}  // namespace

std::string RoomNames::KeyOfActiveScene() {
    for (const auto& [scene, key] : Maps) {
        if (scene == Service<engine::Scenes>().ActiveName()) return std::string(key);
    }
    // A dungeon whose run has no id yet gets no room.
    const bool onRun = BossDungeon::InDungeon() && !BossDungeon::Instance.empty();
    return onRun ? std::string(DungeonPrefix) + BossDungeon::Instance : "";
}

bool RoomNames::IsDungeon(std::string_view key) {
    return key.starts_with(DungeonPrefix);
}

std::vector<std::string> RoomNames::RoomIds(std::string_view key) {
    std::string version(engine::Application::Version());
    std::ranges::replace(version, '.', '_');
    // With a version "x.y", "forest" gives "tirvast-x_y-forest-1" up to "tirvast-x_y-forest-20",
    // while a dungeon key gives its stem alone.
    const std::string stem = fmt::format("tirvast-{}-{}", version, key);
    if (IsDungeon(key)) return {stem};

    std::vector<std::string> ids;
    for (int number = 1; number <= NetPresence::MaxRooms; ++number) ids.push_back(fmt::format("{}-{}", stem, number));
    return ids;
}

}  // namespace game
