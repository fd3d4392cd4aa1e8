/*
 * Moves particles through one step of time. The constructor works out the forces once, in the
 * space that the particles live in. `Advance` then applies acceleration, drag and drift, after
 * them the orbit and last the noise, each from where the one before left the particle.
 */
#include "engine/particles/ParticleFlow.h"

#include "engine/math/Noise.h"
#include "engine/platform/Time.h"

namespace engine {
namespace {

constexpr Vec3 EarthGravity{0.f, -9.81f, 0.f};

}  // namespace

ParticleFlow::ParticleFlow(const ParticleSettings& settings, const Transform& emitter)
    : settings(settings), acceleration(EarthGravity * settings.gravity + settings.force), drift(settings.drift) {
    if (settings.localSpace) {
        // Gravity and force are given in world directions, so they are turned into the emitter's.
        // The drift is local already.
        acceleration = glm::inverse(emitter.Rotation()) * acceleration;
        return;
    }
    drift = glm::mat3(emitter.WorldMatrix()) * drift;
    center = emitter.Position();
    axis = emitter.Up();
}

void ParticleFlow::Advance(std::span<Particle> particles, float seconds) const {
    // Exponential, so two half steps slow a particle as much as one whole step.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        const Vec3 before = particle.velocity;
        particle.velocity = (before + acceleration * seconds) * kept;
        // The mean of both velocities makes a throw's arc the same at any frame rate.
        particle.position += ((before + particle.velocity) * .5f + drift) * seconds;
        particle.age += seconds;
    }
    if (settings.orbit != 0.f) {
        const glm::mat3 turn(glm::angleAxis(settings.orbit * seconds, axis));
        // Only positions turn; velocities keep their direction.
        for (Particle& particle : particles) particle.position = center + turn * (particle.position - center);
    }
    if (settings.noise.strength != 0.f) {
        for (Particle& particle : particles) particle.position += BreezeAt(particle.position) * seconds;
    }
}

Vec3 ParticleFlow::BreezeAt(const Vec3& position) const {
    const auto& noise = settings.noise;
    const Vec3 at = position * noise.frequency + static_cast<float>(Time::Now() * noise.scrollSpeed);
    const Vec3 gust(PerlinNoise(at.y, at.z), PerlinNoise(at.z, at.x), PerlinNoise(at.x, at.y));
    // Maps 0 to -1 and 1 to 1, so a noise of .5 means still air.
    return (gust * 2.f - 1.f) * noise.strength;
}

}  // namespace engine
