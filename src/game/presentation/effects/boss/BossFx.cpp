/*
 * Turns blows into sound, camera shake and particles through static calls on one component, which
 * Inst creates on demand. Burst and Rise draw random values for each particle and hand it to
 * EmitSoft, which picks one of five shared emitters by colour and gravity. DustRing emits straight
 * into the light smoke, and Impact combines the others with a shockwave.
 */
#include "game/presentation/effects/boss/BossFx.h"

#include "game/presentation/effects/boss/BossVfx.h"
#include "game/presentation/effects/boss/CameraShake.h"
#include "game/presentation/effects/toolkit/Ps.h"
#include "game/world/audio/GameAudio.h"

namespace game {
namespace {

// The usual weights of red, green and blue in perceived brightness.
constexpr Vec3 Luminance{.3f, .59f, .11f};
constexpr float DarkBelow = .33f;
constexpr float HeavyGravity = 5.f, LightGravity = .5f;

float Draw(float from, float to) {
    return Random().Range(from, to);
}

// Scales a count by the caller's factor and by Q(), but never below `least`. A count of 14 with a
// factor of 1.8 gives 25 where Q() is 1, and 13 where it is .5.
int ScaledCount(int count, float factor, int least) {
    return std::max(base::RoundToInt(static_cast<float>(count) * factor * BossVfx::Q()), least);
}

}  // namespace

void BossFx::Play(BossSound sound, float volume, float pitch) {
    GameAudio::PlaySfx(Service<BossSounds>().Clip(sound), volume, pitch);
}

void BossFx::Shake(float amplitude, float seconds) {
    // Relies on the CameraShake that OnCreate adds to the same entity.
    Inst().Owner().Get<CameraShake>()->Begin(amplitude, seconds);
}

void BossFx::Burst(int count, const Vec3& position, const Color& color, float speed, float life, float size,
                   float gravity, float up) {
    for (int left = ScaledCount(count, 1.8f, 1); left > 0; --left) {
        const Vec3 outward = Normalized(Vec3{Draw(-.5f, .5f), 0.f, Draw(-.5f, .5f)});
        // The sum is not normalized again, so a steeper spark is also a faster one. With an `up`
        // of .6, the lift is .24 to .84 against an outward part of 1.
        const Vec3 direction = outward + Axis::Up * (Draw(.4f, 1.4f) * up);
        const Vec3 velocity = direction * (Draw(.45f, 1.f) * speed);
        const float lifetime = life * Draw(.6f, 1.1f);
        Inst().EmitSoft(position, velocity, color, lifetime, size * Draw(.6f, 1.2f), gravity);
    }
}

void BossFx::Rise(const Vec3& position, const Color& color, float speed, float life, float size) {
    const Vec3 velocity{Draw(-.3f, .3f), Draw(.7f, 1.3f) * speed, Draw(-.3f, .3f)};
    Inst().EmitSoft(position, velocity, color, life, size * Draw(.7f, 1.3f), 0.f);
}

void BossFx::DustRing(const Vec3& center, float radius, const Color& color, int count) {
    const int puffs = ScaledCount(count, 1.6f, 6);
    for (int puff = 0; puff < puffs; ++puff) {
        // Even spacing around the circle, plus a little jitter so that the puffs don't look
        // regular.
        const float angle = engine::Tau * static_cast<float>(puff) / static_cast<float>(puffs) + Draw(0.f, .2f);
        const Vec3 outward{std::sin(angle), 0.f, std::cos(angle)};
        // The speed grows with the radius, so a wider ring spreads in about the same time.
        const Vec3 rolling = outward * (Draw(2.f, 3.f) * radius);
        Inst().smokeLight->Emit({.position = center + outward * .8f + Axis::Up * .3f,
                                 .velocity = rolling + Axis::Up * Draw(.8f, 1.8f),
                                 .lifetime = Draw(.7f, 1.2f),
                                 .size = Draw(1.2f, 2.6f),
                                 .color = color.WithAlpha(std::min(color.a, .6f))});
    }
}

void BossFx::Impact(const Vec3& center, float radius, const Color& dust, float shake) {
    Play(BossSound::Slam);
    DustRing(center, radius, dust, 18);
    // This colour has a brightness of about .83 and the gravity is above HeavyGravity, so the
    // sparks come from `glowFall`.
    Burst(14, center + Axis::Up * .3f, {1.f, .8f, .5f, .9f}, /*speed=*/9.f, /*life=*/.7f, /*size=*/.22f,
          /*gravity=*/9.f, /*up=*/.6f);
    BossVfx::Shockwave(center, radius, Theme, dust);
    Shake(shake, .4f);
}

void BossFx::OnCreate() {
    Owner().Add<CameraShake>();
    Entity& emitters = Owner().CreateChild("SoftParticles");
    // Gravity belongs to the emitter and not to the particle, hence one emitter for each strength
    // of fall. `most` caps its particles, which all bursts share.
    const auto emitter = [&](std::string name, VfxMaterial material, float gravity, int most) {
        return Ps(emitters, std::move(name), material)
            .Max(most)
            .Gravity(gravity)
            .FadeOut(.04f, .45f)
            .SizeOver(1.f, .35f);
    };
    glowFall = emitter("GlowFall", VfxMaterial::Glow, 1.f, 500).Stretch(1.2f, .035f).system;
    glowLight = emitter("GlowLight", VfxMaterial::Glow, .25f, 400).Stretch(1.2f, .035f).system;
    glowFloat = emitter("GlowFloat", VfxMaterial::Glow, 0.f, 400).system;
    smokeLight = emitter("SmokeLight", VfxMaterial::Smoke, .12f, 200).system;
    smokeFloat = emitter("SmokeFloat", VfxMaterial::Smoke, 0.f, 200).system;
}

BossFx& BossFx::Inst() {
    // The reference reads as null once the entity has ended with its scene, and the next call
    // makes a new one.
    if (!instance) instance = Entity::Create("BossFx").Add<BossFx>();
    return *instance;
}

// Bright colours go to `glowFall` from a gravity of 5, to `glowLight` above .5 and to `glowFloat`
// otherwise. Dark ones go to `smokeLight` above .5 and to `smokeFloat` otherwise.
void BossFx::EmitSoft(const Vec3& position, const Vec3& velocity, const Color& color, float life, float size,
                      float gravity) const {
    const bool falls = gravity > LightGravity;
    // A colour of .2, .2, .3 has a brightness of .21 and becomes smoke, which is drawn larger and
    // at most three quarters opaque.
    if (glm::dot(color.Rgb(), Luminance) < DarkBelow) {
        const Color smoke = color.WithAlpha(std::min(color.a, .75f));
        return (falls ? smokeLight : smokeFloat)->Emit({position, velocity, life, size * 2.6f, smoke});
    }
    const auto& sparks = gravity >= HeavyGravity ? glowFall : falls ? glowLight : glowFloat;
    sparks->Emit({position, velocity, life, size * 1.7f, color});
}

}  // namespace game
