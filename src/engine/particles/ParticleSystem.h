#pragma once

#include "engine/particles/ParticleLook.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/renderers/Renderer.h"

namespace engine {

/// Emits, moves and draws particles, on game time. The entity's scale scales their sizes, speeds and shape. Disabling
/// or hiding it stops and clears it.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() { castShadows = receiveShadows = false; }

    ParticleSettings settings;
    ParticleLook look;
    bool playOnEnable = true;

    /// Starts the emission from its beginning, unless it is running.
    void Play();
    /// The living particles live on.
    void StopEmitting();
    void Clear();
    /// Adds one particle, in the system's space, whether or not it is emitting.
    void Emit(const Particle& particle);

    bool Emitting() const { return simulation && simulation->Emitting(); }
    std::span<const Particle> Particles() const { return simulation ? simulation->Particles() : std::span<Particle>(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    class Stepper;

    ParticleSimulation& Wake();

    std::optional<ParticleSimulation> simulation;
    /// Only systems that emit or have particles are stepped.
    bool awake = false;
};

}  // namespace engine
