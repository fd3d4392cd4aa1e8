#pragma once

#include "game/Prelude.h"

/// The effects of a boss. None is pooled: each call builds one, which removes itself unless it is handed back.
namespace game::BossVfx {

/// The share of the particles that this platform shows.
float Q();
/// A number of particles on this platform; never 0.
int N(int count);
/// Lifts a colour towards white.
inline Color Bright(const Color& color, float share) {
    return Lerp(color, Color::White, share);
}

/// A light that dies away.
void Flash(const Vec3& at, const Color& color, float range, float intensity, float seconds);
void ScreenFlash(const Color& color, float peakAlpha, float realSeconds);

void Ring(const Vec3& center, float radius, const Color& tint);
void Shockwave(const Vec3& center, float radius, const Color& tint, const Color& dust);
void Slash(const Vec3& apex, const Vec3& forward, float radius, const Color& tint);
void RoarWaves(const Vec3& center, const Color& tint);
void Pillar(const Vec3& center, float radius, float height, const Color& tint, float life);
void HitSpark(const Vec3& at, const Color& tint);
void Stars(Entity& boss, float headHeight, float seconds);

/// These two follow the boss until they are released.
Entity& Aura(Entity& boss, const Color& tint, float height);
Entity& Trail(Entity& boss, const Color& tint, const Color& dust);
/// Both accept null.
void AuraSurge(Entity* aura, const Color& tint);
void Release(Entity* effect, float after);

}  // namespace game::BossVfx
