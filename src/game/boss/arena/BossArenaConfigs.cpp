/*
 * Holds the fixed table of the two dungeon bosses, each entry tied to a dungeon id, from which an
 * arena takes its boss's strength, texts, distances and colours. An arena keeps a reference to its
 * entry and no copy, so an entry has to outlive the arena that uses it, which static storage
 * provides.
 */
#include "game/boss/arena/BossArena.h"

#include "core/quests/BossRewards.h"
#include "game/boss/BossDungeon.h"

namespace game {

// Both entries keep startDistance below arenaRadius and arenaRadius below leashRadius: 17, 20,
// 21.5 and 18, 21, 22.5. Fields left out keep their defaults, so both arenas are centred on the
// origin with a single gate at angle 0.
const std::array<BossArena::Config, 2> BossArena::Configs = {{
    {.dungeonId = BossDungeon::SpermCell,
     .model = "SpermCellBoss",
     .bossId = core::BossRewards::SpermCell,
     .bossName = "Sperm Cell",
     .epithet = "ยักษ์ผู้เฝ้าลานพิธี",
     .epithetEn = "Guardian of the Ritual Circle",
     .warn = "Sperm Cell (Lv 50) หลับอยู่กลางลาน · เดินเข้าวงเวทย์เพื่อเริ่มสู้ (ทั้งปาร์ตี้สู้พร้อมกัน)",
     .warnEn = "Sperm Cell (Lv 50) sleeps in the middle · Step into the circle to start the fight (the whole party "
               "fights together)",
     .level = 50,
     .hp = 10'400,
     .defense = 55,
     .arenaRadius = 20.f,
     .leashRadius = 21.5f,
     .startDistance = 17.f,
     .variant = BossVariant::Sperm,
     .runeGlow = {.5f, .35f, 1.f},
     .accent = {.65f, .45f, 1.f},
     .curtain = {.75f, .65f, 1.f},
     .light = {.65f, .5f, 1.f}},
    {.dungeonId = BossDungeon::Pyroclast,
     .model = "DragonBoss",
     .bossId = core::BossRewards::Pyroclast,
     .bossName = "Pyroclast Drake",
     .epithet = "มังกรลาวาแห่งปากปล่อง",
     .epithetEn = "Lava Drake of the Crater",
     .warn = "Pyroclast Drake (Lv 99) เฝ้าอยู่กลางลาน · เดินเข้าวงเวทย์เพื่อเริ่มสู้ (ทั้งปาร์ตี้สู้พร้อมกัน)",
     .warnEn = "Pyroclast Drake (Lv 99) guards the middle · Step into the circle to start the fight (the whole party "
               "fights together)",
     .level = 99,
     .hp = 24'000,
     .defense = 110,
     .arenaRadius = 21.f,
     .leashRadius = 22.5f,
     .startDistance = 18.f,
     .variant = BossVariant::Dragon,
     .runeGlow = {1.f, .42f, .08f},
     .accent = {1.f, .5f, .2f},
     .curtain = {.85f, .32f, .1f},
     .light = {1.f, .5f, .2f}},
}};

}  // namespace game
