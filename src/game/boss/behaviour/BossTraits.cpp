/*
 * Keeps one constant table of sizes and colours for each kind of boss and hands out references to
 * them. The tables last as long as the program, so a boss can hold its reference for life.
 */
#include "game/boss/behaviour/BossTraits.h"

namespace game {
namespace {

constexpr BossTraits Giant{.entityName = "SpermCellBoss",
                           .radius = 1.2f,
                           .height = 3.4f,
                           .capsuleCenter = 1.7f,
                           .capsuleRadius = .9f,
                           .capsuleHeight = 3.4f,
                           .agentRadius = 1.f,
                           .theme = {.68f, .48f, 1.f},
                           .glow = {.45f, .4f, 1.f},
                           .surge = {1.f, .45f, .75f}};

// The capsule's centre is .3 above half its height, so it sits higher than the giant's, whose
// centre is exactly half.
constexpr BossTraits Dragon{.entityName = "PyroclastDragon",
                            .radius = 2.3f,
                            .height = 5.5f,
                            .capsuleCenter = 3.4f,
                            .capsuleRadius = 2.1f,
                            .capsuleHeight = 6.2f,
                            .agentRadius = 1.7f,
                            .theme = {1.f, .52f, .16f},
                            .glow = {1.f, .45f, .1f},
                            .surge = {1.f, .75f, .25f}};

}  // namespace

const BossTraits& BossTraits::Of(BossVariant variant) {
    // Every value but Dragon gets the giant, even a number that names no variant.
    return variant == BossVariant::Dragon ? Dragon : Giant;
}

}  // namespace game
