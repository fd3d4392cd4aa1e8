#pragma once

#include <cstdint>

namespace game {

/// The giant is posed by code; the dragon is animated, and flies.
enum class BossVariant { Sperm, Dragon };

/// The numbers of these two go over the network.
enum class BossState : std::uint8_t { Dormant, Intro, Approach, Windup, Strike, Recover, Staggered, PhaseShift, Dead };
enum class BossAttack : std::uint8_t { Slam, Sweep, Charge, WaveSlam, Orb, Doom, Eruption, Cataclysm, Breath };

}  // namespace game
