/*
 * Holds the table of boss dungeons and moves the player in and out of the one scene that they
 * share. Enter starts the travel and records the dungeon and room in the statics `Current` and
 * `Instance`; the arena reads `Current` to choose its boss. Leave uses `Current` again to find the
 * way back. Loading any other scene ends the room but not the choice of dungeon.
 */
#include "game/boss/BossDungeon.h"

#include "base/Lists.h"
#include "core/quests/BossRewards.h"
#include "game/world/SceneHooks.h"
#include "game/world/travel/SceneTravel.h"

namespace game {
namespace {

constexpr std::size_t LongestInstance = 48;

// Plain ASCII ranges: the bytes of a Thai letter in UTF-8 all lie outside them and are dropped.
bool FitsRoomName(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
}

}  // namespace

// Rows are looked up by id and by origin scene, so both must stay unique. The first row is also
// the fallback in Leave.
constinit const std::array<BossDungeon::Def, 2> BossDungeon::All = {{
    {.id = SpermCell,
     .bossId = core::BossRewards::SpermCell,
     .bossName = "Sperm Cell",
     .place = "รอยแยกแห่งป่าลับ",
     .placeEn = "Rift of the Secret Forest",
     .blurb = "ยักษ์ผมยาวผู้เฝ้าลานพิธีโบราณ ทุบ กวาด พุ่งชน และเรียกวงดำที่ฆ่าทันทีถ้าหลบไม่ทัน",
     .blurbEn = "The long-haired giant of the old ritual circle: slams, sweeps, charges, and calls a black circle that "
                "kills unless you roll out in time.",
     .originScene = "Tirvast_SecretForest",
     .level = 50,
     .recommend = 20,
     .keeperXZ = {72.f, 0.f, -142.f},
     .keeperYaw = 250.f,
     .glow = {.62f, .45f, 1.f}},
    {.id = Pyroclast,
     .bossId = core::BossRewards::Pyroclast,
     .bossName = "Pyroclast Drake",
     .place = "รอยแยกแห่งปากปล่อง",
     .placeEn = "Rift of the Crater",
     .blurb = "มังกรลาวาแห่งปากปล่อง พ่นไฟกวาดลาน เรียกฝนอุกกาบาต และดิ่งลงมากระแทก",
     .blurbEn = "The lava drake of the crater: sweeping fire breath, meteor rain and crashing dives.",
     .originScene = "Tirvast_Volcano",
     .level = 99,
     .recommend = 55,
     .keeperXZ = {0.f, 0.f, 150.f},
     .keeperYaw = 180.f,
     .glow = {1.f, .5f, .18f}},
}};

void BossDungeon::ResetStatics() {
    Current = nullptr;
    Instance.clear();
}

void BossDungeon::Boot() {
    SceneHooks::OnLaterLoads([](const std::string& scene) {
        if (scene != Scene) Instance.clear();
    });
}

bool BossDungeon::InDungeon() {
    return Service<engine::Scenes>().ActiveName() == Scene;
}

const BossDungeon::Def* BossDungeon::Find(std::string_view id) {
    return base::Find(All, id, &Def::id);
}

const BossDungeon::Def* BossDungeon::ForOrigin(std::string_view scene) {
    return base::Find(All, scene, &Def::originScene);
}

bool BossDungeon::Enter(const Def& dungeon, std::string_view instance) {
    // Travel comes first, so a refused one leaves the earlier run's statics as they were.
    if (!SceneTravel::Go(std::string(Scene), std::string(GateArrival), Loc::T(dungeon.place, dungeon.placeEn)))
        return false;
    // Only a pointer is kept, so `dungeon` must outlive the run, as the rows of `All` do.
    Current = &dungeon;
    Instance = Clean(instance);
    return true;
}

void BossDungeon::Leave() {
    // With no dungeon entered since the statics were reset, this leads to the first row's map.
    SceneTravel::Go(std::string((Current ? *Current : All.front()).originScene), std::string(ReturnArrival), "");
}

std::string BossDungeon::Clean(std::string_view instance) {
    std::string kept;
    std::ranges::copy_if(instance, std::back_inserter(kept), FitsRoomName);
    // Cuts from the front: of 60 fitting characters the first 12 go and the last 48 stay.
    if (kept.size() > LongestInstance) kept.erase(0, kept.size() - LongestInstance);
    return kept.empty() ? "solo" : kept;
}

}  // namespace game
