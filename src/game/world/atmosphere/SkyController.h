#pragma once

#include "game/Prelude.h"
#include "game/world/atmosphere/GlowingMaterials.h"

namespace engine {
class Light;
class ParticleSystem;
class PostVolume;
class Renderer;
}  // namespace engine

namespace game {

struct SkyState;

/// Turns the hour and the weather into a scene's light, air, sky and drifting particles, anew in every frame.
class SkyController final : public Component {
public:
    static constexpr int Order = -30;

    /// Null in a scene without one.
    static SkyController* Instance() { return instance; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override { nightMaterials.Release(); }

    /// 0 on a clear day, 1 at night.
    float NightFactor() const { return nightFactor; }
    /// How far lamps and windows are lit, from 0 to 1.
    float NightGlow() const { return SmoothStep((nightFactor - .15f) * 2.f); }

private:
    SkyState State() const;
    void StepLightning();
    void Shine(const SkyState& state);
    void Emit(const SkyState& state);
    void ShowNightSky(const SkyState& state);

    static inline Ref<SkyController> instance;

    Ref<engine::Light> sun, moon;
    float sunYaw = -35.f, sunMaxIntensity = 1.05f, moonIntensity = .42f;
    std::shared_ptr<engine::Material> skybox;
    /// In clear weather.
    float fogStart = 190.f, fogEnd = 430.f;
    /// They colour the whole picture, each as far as its time or weather has come.
    Ref<engine::PostVolume> goldenGrade, nightGrade, rainGrade;
    Ref<engine::ParticleSystem> rain, petals, fireflies, motes;
    Ref<engine::Renderer> stars;
    std::vector<Ref<engine::Renderer>> moons, aurora;

    GlowingMaterials nightMaterials;
    float nightFactor = 0.f;
    float flash = 0.f, nextFlash = 6.f;
};

}  // namespace game
