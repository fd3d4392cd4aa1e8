#pragma once

#include <optional>

#include "engine/particles/ParticleFlow.h"

namespace engine {

/// The living particles of one system and the clock of its emission.
class ParticleSimulation {
public:
    /// Both must outlive the simulation.
    ParticleSimulation(const ParticleSettings& settings, const Transform& emitter, std::uint64_t seed)
        : settings(settings), emitter(emitter), random(seed) {}

    void StartEmitting();
    void StopEmitting() { emitting = false; }
    bool Emitting() const { return emitting; }

    /// Leaves the particle out when there is no room for it.
    void Add(const Particle& particle);
    void Clear() { particles.clear(); }
    std::span<const Particle> Particles() const { return particles; }

    void Step(float seconds);

private:
    /// The span of a step in which particles are born at a steady pace.
    struct Trail {
        Vec3 travel;
        float seconds;
    };

    bool Full() const { return std::ssize(particles) >= settings.maxParticles; }
    void Emit(const ParticleFlow& flow, float seconds);
    void EmitSteadily(const ParticleFlow& flow, const Trail& trail);
    void EmitBursts(float from, float to);
    Particle Born();

    const ParticleSettings& settings;
    const Transform& emitter;
    RandomStream random;
    std::vector<Particle> particles;
    bool emitting = false;
    /// Into the present round of emission; negative during the delay.
    float clock = 0.f;
    /// The fraction of a particle that steady emission has yet to make up.
    float owed = 0.f;
    std::optional<Vec3> lastPosition;
};

}  // namespace engine
