#pragma once

#include <cstdint>

#include "engine/math/Vectors.h"

namespace game {

/// How the authority's boss stands, sent five times a second.
struct BossSnap {
    static constexpr std::uint64_t NoTarget = ~std::uint64_t{0};

    engine::Vec3 pos{0.f};
    float yaw = 0.f;
    std::int32_t hp = 0;
    /// A `BossState`.
    std::uint8_t state = 0;
    bool phase2 = false;
    std::uint64_t target = NoTarget;
    /// It is neither dormant nor dead.
    bool fighting = false;
    /// Game time since the fight began.
    float secs = 0.f;
};

}  // namespace game
