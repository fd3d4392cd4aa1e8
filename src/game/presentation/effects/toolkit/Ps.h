#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/presentation/effects/toolkit/VfxLibrary.h"

namespace game {

/// Sets up one particle system in a chain of calls. Two values are a range that each particle draws from.
///
///     Ps(root, "sparks", VfxMaterial::Glow).Burst(0, 12).Life(.25, .45).Speed(3.5, 8).Sphere(.08).FadeOut();
class Ps {
public:
    /// A new child of `parent`. Until told otherwise it emits nothing, does not loop, and waits to be played.
    Ps(Entity& parent, std::string name, VfxMaterial material);

    /// Plays every system at and below an active entity.
    static void PlayAll(const Entity& root);
    /// Their particles live on.
    static void StopAll(const Entity& root);

    engine::ParticleSystem& system;

    Ps& At(float x, float y, float z);
    Ps& Duration(float seconds) { return Set(settings.duration, std::max(seconds, ShortestDuration)); }
    Ps& Looping() { return Set(settings.loop, true); }
    Ps& PlayOnAwake() { return Set(system.playOnEnable, true); }
    Ps& Delay(float seconds) { return Set(settings.delay, seconds); }
    Ps& Max(int count) { return Set(settings.maxParticles, count); }
    Ps& LocalSpace() { return Set(settings.localSpace, true); }

    /// Makes room for it in the duration and the number of particles.
    Ps& Burst(float time, int count);
    Ps& Rate(float perSecond) { return Set(settings.rate, perSecond); }
    Ps& RateByDistance(float perMetre) { return Set(settings.rateOverDistance, perMetre); }

    Ps& Sphere(float radius, bool shellOnly = false);
    /// Cones that open along +z, and upwards.
    Ps& Ahead(float degrees, float radius);
    Ps& Up(float degrees, float radius);
    /// A circle on the ground, filled from its rim (0) to its centre (1).
    Ps& Flat(float radius, float thickness = 1.f);
    Ps& Box(float x, float y, float z);

    Ps& Life(float a, float b) { return Set(settings.lifetime, {a, b}); }
    Ps& Life(float seconds) { return Life(seconds, seconds); }
    Ps& Speed(float a, float b) { return Set(settings.speed, {a, b}); }
    Ps& Size(float a, float b) { return Set(settings.size, {a, b}); }
    Ps& Size(float size) { return Size(size, size); }
    Ps& Tint(const Color& a, const Color& b) { return Set(settings.color, {a, b}); }
    Ps& Tint(const Color& color) { return Tint(color, color); }
    Ps& Spin(float minDegrees, float maxDegrees) { return Set(settings.roll, {minDegrees, maxDegrees}); }
    Ps& Tumble() { return Set(settings.tumble, true); }

    Ps& Gravity(float timesEarth) { return Set(settings.gravity, timesEarth); }
    Ps& Drag(float drag) { return Set(settings.drag, drag); }
    Ps& Velocity(float x, float y, float z) { return Set(settings.drift, {x, y, z}).Set(settings.orbit, 0.f); }
    Ps& Orbit(float radiansPerSecond, float rise = 0.f) {
        return Velocity(0.f, rise, 0.f).Set(settings.orbit, radiansPerSecond);
    }
    Ps& Noise(float strength, float frequency, float scroll = 0.f) {
        return Set(settings.noise, {strength, frequency, scroll});
    }
    /// Both in degrees a second.
    Ps& SpinRate(float a, float b) { return Set(settings.spin, {a, b}).Set(settings.tumbleRate, 0.f); }
    Ps& TumbleRate(float most) { return SpinRate(0.f, 0.f).Set(settings.tumbleRate, most); }

    /// In until, and out from, these shares of a life.
    Ps& FadeOut(float fadeIn = .06f, float outStart = .5f);
    Ps& Ramp(const Color& young, const Color& grown, const Color& old);
    Ps& SizeOver(float from, float to);
    /// From nothing up to `peak`, then on to `end`.
    Ps& SizePop(float peakAt, float peak, float end);

    Ps& Stretch(float length, float velocityScale);
    Ps& Horizontal() { return Set(system.look.mode, Mode::Horizontal); }
    Ps& UseMesh(std::shared_ptr<engine::Mesh> mesh);
    Ps& Order(int sortingOrder) { return Set(system.sortingOrder, sortingOrder); }

private:
    using Mode = engine::ParticleLook::Mode;

    static constexpr float ShortestDuration = .05f;

    template <class T>
    Ps& Set(T& setting, std::type_identity_t<T> value) {
        setting = std::move(value);
        return *this;
    }

    engine::ParticleSettings& settings = system.settings;
};

}  // namespace game
