#pragma once

#include <span>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Transform.h"

namespace engine {

/// What carries a system's particles at one moment, worked out in the space in which they live.
class ParticleFlow {
public:
    ParticleFlow(const ParticleSettings& settings, const Transform& emitter);

    /// Ages and moves particles by one step.
    void Advance(std::span<Particle> particles, float seconds) const;

    /// A particle's own velocity with the drift and the orbit.
    Vec3 VelocityOf(const Particle& particle) const {
        return particle.velocity + drift + glm::cross(axis, particle.position - center) * settings.orbit;
    }

private:
    Vec3 BreezeAt(const Vec3& position) const;

    const ParticleSettings& settings;
    Vec3 acceleration, drift, center{0.f}, axis = Axis::Up;
};

}  // namespace engine
