#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/boss/arena/BossArenaConfig.h"

namespace game {

/// All that drifts in an arena: motes, mist, leaves or embers, the braziers' flames, and bursts of sparks.
class ArenaAir {
public:
    /// The share of the particles that this platform shows.
    static float FxScale();

    ArenaAir(Entity& parent, const BossArenaConfig& cfg, std::span<const Vec3> brazierTops);

    void Stir(float mistRate, float gateMistRate, float moteOrbit) const;
    void Emit(int count, const Vec3& at, const Color& color, float speed, float size, float life) const;

private:
    Ref<engine::ParticleSystem> motes, mist, sparks;
    std::vector<Ref<engine::ParticleSystem>> gateMist;
};

}  // namespace game
