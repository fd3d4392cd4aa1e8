#pragma once

#include "engine/render/Light.h"
#include "game/boss/scenery/ArenaAir.h"

namespace engine {
class Material;
}

namespace game {

/// The ritual circle in which a boss is fought, on flat ground. It smoulders while idle, lights up for the fight,
/// shifts colour in phase 2 and turns gold at the victory.
class BossArenaDressing final : public Component {
public:
    explicit BossArenaDressing(const BossArenaConfig& cfg) : cfg(cfg) {}

    void OnCreate() override;
    void OnFrame() override;

    /// The crystals light up one after another, from this bearing on.
    void Ignite(float startAngle);
    /// For phase 2; only the first call in a fight counts.
    void Surge(Entity& boss);
    void Victory();
    void ResetToIdle();

private:
    enum Mode { Idle, Fight, Phase2, Won };

    engine::Renderer& AddPart(std::string name, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material);
    /// Not when its materials were missing: then the circle stays empty and its shows do nothing.
    bool Built() const { return air.has_value(); }
    bool Volcano() const { return cfg.variant == BossVariant::Dragon; }
    bool Fighting() const { return mode == Fight || mode == Phase2; }
    Color PhaseColor() const;
    void AnimateCrystals(const Color& glowColor);
    Routine IgniteRoutine(float startAngle);
    Routine PhaseSurge(Ref<Entity> boss);

    const BossArenaConfig& cfg;
    Ref<engine::Renderer> floor, bands, innerSigil, outerSigil, skyBeam;
    std::vector<Ref<engine::Renderer>> crystals;
    std::vector<Vec3> crystalHome;
    std::vector<Ref<engine::Light>> fireLights;
    std::optional<ArenaAir> air;

    Mode mode = Idle;
    float glow = .3f, crystalGlow = .5f, beamAlpha = .08f;
    /// How far the colour has turned to that of phase 2, and what is left of the last flash.
    float phaseK = 0.f, flareK = 0.f;
    float sparkleTimer = 0.f, sigilTurn = 0.f;
};

}  // namespace game
