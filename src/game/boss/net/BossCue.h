#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vectors.h"

namespace game {

/// One decision of the authority's boss, which its puppets replay.
struct BossCue {
    static constexpr std::uint8_t CueIntro = 1, CuePhase = 2, CueStagger = 3, CueDeath = 4;
    /// The arena's own: the whole party is down.
    static constexpr std::uint8_t CueWipe = 5;
    /// Plus the number of the attack.
    static constexpr std::uint8_t CueMove = 10;

    std::uint8_t kind = 0;
    std::int32_t seed = 0;
    engine::Vec3 pos{0.f};
    float yaw = 0.f;
    /// Where an eruption strikes, or the stones of a cataclysm rise.
    std::vector<engine::Vec3> spots = {};
};

}  // namespace game
