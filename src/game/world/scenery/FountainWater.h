#pragma once

#include "game/Prelude.h"

namespace engine {
class Light;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

/// Makes a fountain glow at night, ripple in the rain and blow its spray downwind.
class FountainWater final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    std::vector<Ref<engine::Renderer>> water;
    /// Their materials need a "_BaseColor".
    std::vector<Ref<engine::Renderer>> droplets;
    std::vector<Ref<engine::ParticleSystem>> windBlown;
    Ref<engine::ParticleSystem> rainRipples, nightWisps;
    Ref<engine::Light> glowLight;
    float glowLightIntensity = 2.5f;
};

}  // namespace game
