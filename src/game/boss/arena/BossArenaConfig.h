#pragma once

#include "game/Prelude.h"
#include "game/boss/behaviour/BossState.h"

namespace game {

/// All that sets one boss's arena apart. Known elsewhere as `BossArena::Config`.
struct BossArenaConfig {
    std::string_view dungeonId;
    /// The template, under "Boss/".
    std::string_view model;
    std::string_view bossId, bossName;
    std::string_view epithet, epithetEn;
    /// The notice on arrival.
    std::string_view warn, warnEn;
    int level, hp, defense;
    Vec3 centerXZ{0.f};
    float arenaRadius;
    /// Fighters beyond it are put back.
    float leashRadius;
    /// The tamer starts the fight by coming nearer than this.
    float startDistance;
    float fightYaw = 0.f, spawnYaw = 0.f;
    /// Compass angles. The first gate is the way in.
    std::vector<float> gateAngles{0.f};
    BossVariant variant;
    Color runeGlow, accent, curtain, light;
};

}  // namespace game
