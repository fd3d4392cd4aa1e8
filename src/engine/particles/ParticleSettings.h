#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/particles/Between.h"
#include "engine/particles/EmitterShape.h"

namespace engine {

/// When particles are born, with what, and what becomes of them. Any of it may be changed while they live.
struct ParticleSettings {
    struct Burst {
        void Describe(Fields& fields);

        float time = 0.f;
        int count = 0;
    };

    /// A swirling breeze. `strength` is in metres a second and `frequency` in eddies a metre.
    struct Noise {
        void Describe(Fields& fields);

        float strength = 0.f, frequency = .5f, scrollSpeed = 0.f;
    };

    void Describe(Fields& fields);

    /// Sets `colorOverLife` to fade in until one share of the life and out from another.
    void Fade(float inUntil, float outFrom);

    /// Emission starts after `delay` and lasts for `duration`, or repeats. The defaults suit a scene's ambience.
    float delay = 0.f, duration = 5.f;
    bool loop = true;
    /// Particles a second, and for each metre that the entity moves.
    float rate = 0.f, rateOverDistance = 0.f;
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    EmitterShape shape;
    /// Whether living particles move with the entity.
    bool localSpace = false;

    Between<float> lifetime = 1.f, speed = 0.f, size = 1.f;
    Between<Color> color = Color::White;
    /// Multiplies the size along each axis.
    Vec3 proportions{1.f};
    /// Degrees at birth, and degrees a second.
    Between<float> roll = 0.f, spin = 0.f;
    /// Born turned at random about all three axes, and turning about each by up to `tumbleRate` degrees a second.
    bool tumble = false;
    float tumbleRate = 0.f;

    /// A multiple of the earth's; negative lifts.
    float gravity = 0.f;
    /// An acceleration along the world's axes.
    Vec3 force{0.f};
    /// The rate a second at which a particle's own speed dies away.
    float drag = 0.f;
    /// Added to the velocity along the entity's axes, untouched by drag.
    Vec3 drift{0.f};
    /// Radians a second about the entity's y axis.
    float orbit = 0.f;
    Noise noise;

    /// Multiply the colour and size at birth, from 0 to 1 over a life.
    Gradient colorOverLife;
    Curve sizeOverLife;
};

}  // namespace engine
