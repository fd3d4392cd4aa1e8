#pragma once

#include "game/Prelude.h"
#include "game/presentation/effects/boss/BossSounds.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Sounds, camera shake, sparks and dust for whatever hits hard. Its entity is made when first needed and ends with
/// the scene.
class BossFx final : public Component {
public:
    /// Tints the shockwaves of impacts.
    static inline Color Theme{.7f, .5f, 1.f};

    static void Play(BossSound sound, float volume = 1.f, float pitch = 1.f);
    static void Prewarm() { Service<BossSounds>().Prewarm(); }
    static void Shake(float amplitude, float seconds);

    /// A spray of sparks, or of smoke if the colour is dark. `up` is how steeply they set off.
    static void Burst(int count, const Vec3& position, const Color& color, float speed, float life, float size,
                      float gravity, float up);
    /// One slowly rising mote.
    static void Rise(const Vec3& position, const Color& color, float speed, float life, float size);
    static void DustRing(const Vec3& center, float radius, const Color& color, int count);
    /// All that goes with a blow to the ground.
    static void Impact(const Vec3& center, float radius, const Color& dust, float shake);

    void OnCreate() override;

private:
    static BossFx& Inst();

    /// The gravity only picks the emitter, which has its own.
    void EmitSoft(const Vec3& position, const Vec3& velocity, const Color& color, float life, float size,
                  float gravity) const;

    static inline Ref<BossFx> instance;

    Ref<engine::ParticleSystem> glowFall, glowLight, glowFloat, smokeLight, smokeFloat;
};

}  // namespace game
