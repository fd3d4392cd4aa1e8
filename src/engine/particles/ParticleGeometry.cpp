#include "engine/particles/ParticleGeometry.h"

namespace engine {
namespace {

const glm::mat3 FacingUp(Axis::Right, Axis::Forward, -Axis::Up);

float Peak(const Curve& curve) {
    float peak = curve.At(0.f);
    for (const Curve::Key& key : curve.keys) peak = std::max(peak, key.value);
    return peak;
}

}  // namespace

ParticleGeometry::ParticleGeometry(const ParticleSettings& settings, const ParticleLook& look, const Transform& emitter)
    : settings(settings),
      look(look),
      flow(settings, emitter),
      toWorld(settings.localSpace ? emitter.WorldMatrix() : Mat4(1.f)),
      turnToWorld(settings.localSpace ? emitter.Rotation() : NoRotation),
      scale(settings.proportions * LargestScale(emitter.WorldMatrix())) {}

Bounds ParticleGeometry::BoundsOf(std::span<const Particle> particles) const {
    if (particles.empty()) return {};
    Bounds bounds;
    float largest = 0.f;
    for (const Particle& particle : particles) {
        bounds.Include(particle.position);
        largest = std::max(largest, particle.size);
    }
    float reach = largest * Peak(settings.sizeOverLife) * glm::length(scale);
    if (look.mode == ParticleLook::Mode::Stretched) {
        float fastest = 0.f;
        for (const Particle& particle : particles)
            fastest = std::max(fastest, SquaredLength(flow.VelocityOf(particle)));
        reach =
            reach * std::max(look.lengthScale, 1.f) + std::sqrt(fastest) * LargestScale(toWorld) * look.velocityScale;
    }
    bounds = bounds.Transformed(toWorld);
    return {bounds.min - reach, bounds.max + reach};
}

void ParticleGeometry::AddQuads(std::span<const Particle> particles, const View& eye, Triangles& into) const {
    const bool stretched = look.mode == ParticleLook::Mode::Stretched;
    const glm::mat3 facing =
        look.mode == ParticleLook::Mode::Horizontal ? FacingUp : glm::mat3(eye.right, eye.up, eye.forward);
    for (const Particle& particle : particles) {
        const Appearance seen = AppearanceOf(particle);
        const Reach reach = stretched ? Stretched(particle, seen, eye) : Turned(seen, facing);
        into.AddQuad(seen.position, reach.right, reach.up, seen.color);
    }
}

std::vector<MeshInstance> ParticleGeometry::Instances(std::span<const Particle> particles) const {
    std::vector<MeshInstance> instances;
    for (const Particle& particle : particles) {
        const Appearance seen = AppearanceOf(particle);
        instances.push_back({Compose(seen.position, turnToWorld * Euler(seen.angles), seen.size), seen.color});
    }
    return instances;
}

ParticleGeometry::Appearance ParticleGeometry::AppearanceOf(const Particle& particle) const {
    const float lived = particle.age / particle.lifetime;
    return {
        .position = settings.localSpace ? TransformPoint(toWorld, particle.position) : particle.position,
        .size = scale * (particle.size * settings.sizeOverLife.At(lived)),
        .angles = particle.angles + particle.spin * particle.age,
        .color = particle.color * settings.colorOverLife.At(lived),
    };
}

ParticleGeometry::Reach ParticleGeometry::Stretched(const Particle& particle, const Appearance& seen,
                                                    const View& eye) const {
    const Vec3 velocity = glm::mat3(toWorld) * flow.VelocityOf(particle);
    const Vec3 sight = eye.Orthographic() ? eye.forward : Normalized(seen.position - eye.position);
    const Vec3 sideways = glm::cross(velocity, sight);
    const float speedAcross = glm::length(sideways);
    if (speedAcross < 1e-4f) return {eye.right * (seen.size.x * .5f), eye.up * (seen.size.y * .5f)};

    // A streak that flies along the line of sight shortens to a dot, and does not vanish.
    const float length = speedAcross * (seen.size.y * look.lengthScale / glm::length(velocity) + look.velocityScale);
    const Vec3 right = sideways / speedAcross;
    return {right * (seen.size.x * .5f), glm::cross(sight, right) * (std::max(length, seen.size.y) * .5f)};
}

ParticleGeometry::Reach ParticleGeometry::Turned(const Appearance& seen, const glm::mat3& facing) {
    const Vec3 half = seen.size * .5f;
    if (seen.angles == Vec3(0.f)) return {facing[0] * half.x, facing[1] * half.y};
    const glm::mat3 turned = facing * glm::mat3(glm::quat(glm::radians(seen.angles)));
    return {turned[0] * half.x, turned[1] * half.y};
}

}  // namespace engine
