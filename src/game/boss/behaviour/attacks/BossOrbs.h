#pragma once

#include "game/Prelude.h"

namespace game {

class Combatant;

/// The orbs that a boss has let fly. They go on after its move has ended, each until it hits or fades.
class BossOrbs {
public:
    void SpawnOrb(const Vec3& bossPosition, const Vec3& direction);
    void UpdateOrbs(Combatant& boss);
    void Clear();

private:
    struct Orb {
        Ref<Entity> entity;
        Vec3 direction;
        float life;
    };

    std::vector<Orb> orbs;
};

}  // namespace game
