#pragma once

#include "engine/render/renderers/Renderer.h"
#include "game/boss/behaviour/BossTraits.h"
#include "game/boss/behaviour/body/BossSkeleton.h"
#include "game/boss/behaviour/body/DragonFlight.h"

namespace game {

/// All that is seen of the boss itself: its bones or its flight, its glow, its aura, and how it shows a hit.
class BossBody {
public:
    /// Strengths for `SetHairGlow`.
    static constexpr float NoGlow = .6f, AwakeGlow = .8f, FierceGlow = 1.6f;

    BossBody(Entity& root, BossVariant kind);

    void React(BossState entered, BossAttack attack);
    void Step(bool walking, float groundSpeed);
    /// Lets the pose go, as fast as it was taken.
    void Relax() { pose = {.speed = pose.speed}; }
    /// Runs the gait on by itself, and answers with its phase.
    float Stride(float radians);
    /// As it was before the fight, at once.
    void Rest();

    void SetHairGlow(float strength) const;
    void ShowAura();
    void SurgeAura() const;
    void ReleaseAura(float after);
    /// Once a frame, for as long as they are to rise.
    void ShedSparks();
    void ShowHit(const Vec3& from);

    /// The dragon ignores it.
    BossPose pose;

private:
    Ref<Entity> root, aura;
    const BossTraits& traits;
    std::optional<BossSkeleton> skeleton;
    std::optional<DragonFlight> flight;
    std::vector<Ref<engine::Renderer>> renderers;
    float nextSpark = 0.f;
    double lastHitSfx = 0;
};

}  // namespace game
