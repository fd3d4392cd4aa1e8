#pragma once

#include <cstdint>

namespace game {

/// The giant is posed by code; the dragon is animated, and flies. Each keeps the number that its kind of boss is known
/// by: 1 is the fire giant, which no dungeon holds.
enum class BossVariant : std::uint8_t { Sperm = 0, Dragon = 2 };

/// The numbers of these two go over the network.
enum class BossState : std::uint8_t { Dormant, Intro, Approach, Windup, Strike, Recover, Staggered, PhaseShift, Dead };
enum class BossAttack : std::uint8_t { Slam, Sweep, Charge, WaveSlam, Orb, Doom, Eruption, Cataclysm, Breath };

}  // namespace game
