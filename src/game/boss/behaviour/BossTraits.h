#pragma once

#include "game/Prelude.h"
#include "game/boss/behaviour/BossState.h"

namespace game {

/// The size and the colours of one kind of boss.
struct BossTraits {
    static const BossTraits& Of(BossVariant variant);

    std::string_view entityName;
    /// Melee reach is measured from `radius`.
    float radius, height;
    float capsuleCenter, capsuleRadius, capsuleHeight;
    float agentRadius;
    /// Of its effects, of its body's glow, and of its aura in the second phase.
    Color theme, glow, surge;
};

}  // namespace game
