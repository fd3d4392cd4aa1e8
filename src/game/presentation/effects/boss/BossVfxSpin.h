/*
 * Rotates its entity each frame and rewrites the renderer's tint from the colour, a pulse and a
 * fade share, so the entity needs a renderer before `Set`.
 */
#pragma once

#include "game/presentation/effects/toolkit/FxMesh.h"

namespace game {

/// Turns the sigil under a boss, and makes it pulse.
class BossVfxSpin final : public Component {
public:
    void Set(float degreesPerSecond, const Color& color) {
        speed = degreesPerSecond;
        tint = color;
        Apply();
    }

    /// For good.
    void FadeOut() { fading = true; }

    void OnFrame() override {
        Owner().SetLocalRotation(Owner().LocalRotation() * Euler(0.f, speed * Time::Delta(), 0.f));
        if (fading) shown = engine::MoveTowards(shown, 0.f, Time::Delta() / FadeSeconds);
        Apply();
    }

private:
    static constexpr float FadeSeconds = .8f;

    void Apply() const {
        // Swings between .6 and 1, so the sigil dims but does not vanish until `shown` falls.
        const auto pulse = static_cast<float>(.8 + .2 * std::sin(2.4 * Time::Now()));
        SetEffectTint(*Owner().Get<engine::Renderer>(), tint.WithAlpha(tint.a * pulse * shown));
    }

    float speed = 0.f, shown = 1.f;
    Color tint;
    bool fading = false;
};

}  // namespace game
