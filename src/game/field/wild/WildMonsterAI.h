#pragma once

#include "engine/navigation/NavAgent.h"
#include "game/field/combat/Combatant.h"

namespace game {

/// Wanders round its home, attacks what comes near, and gives up when it is drawn too far away.
class WildMonsterAI final : public Component {
public:
    explicit WildMonsterAI(const core::WildSpecies& species) : species(species) {}

    void Describe(Fields& fields) override { fields.Shown("target", target); }
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Combatant* Target() const { return target; }

private:
    void Fight();
    void Wander();
    void WalkTo(const Vec3& point, float speed);

    const core::WildSpecies& species;
    Ref<Combatant> self, target;
    Ref<engine::NavAgent> agent;
    Vec3 home{0.f};
    bool returningHome = false;
    double nextAttackTime = 0, nextWanderTime = 0;
    Subscription damaged;
};

}  // namespace game
