#pragma once

#include "engine/particles/ParticleFlow.h"
#include "engine/particles/ParticleLook.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Turns a system's particles, as they are now, into something to draw in the world.
class ParticleGeometry {
public:
    ParticleGeometry(const ParticleSettings& settings, const ParticleLook& look, const Transform& emitter);

    Bounds BoundsOf(std::span<const Particle> particles) const;
    void AddQuads(std::span<const Particle> particles, const View& eye, Triangles& into) const;
    std::vector<MeshInstance> Instances(std::span<const Particle> particles) const;

private:
    /// A particle at its present age.
    struct Appearance {
        Vec3 position, size, angles;
        Color color;
    };

    /// From the middle of a quad to its right and top edges.
    struct Reach {
        Vec3 right, up;
    };

    Appearance AppearanceOf(const Particle& particle) const;
    Reach Stretched(const Particle& particle, const Appearance& seen, const View& eye) const;
    static Reach Turned(const Appearance& seen, const glm::mat3& facing);

    const ParticleSettings& settings;
    const ParticleLook& look;
    ParticleFlow flow;
    Mat4 toWorld;
    Quat turnToWorld;
    Vec3 scale;
};

}  // namespace engine
