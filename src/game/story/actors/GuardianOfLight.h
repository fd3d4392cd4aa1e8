#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "game/Prelude.h"

namespace game {

enum class GuardianGesture { Idle, Welcome, Present };

/// The winged guardian of the opening story. It has no clips: it bobs, flaps and shines by code.
class GuardianOfLight final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

    /// The pose eases there.
    void SetGesture(GuardianGesture next) { gesture = next; }
    /// A few strong beats of the wings.
    void Flourish() { flapBoost = 1.f; }
    Vec3 FacePoint() const { return model->ToWorld({0.f, .76f, .1f}); }

    /// Each of these three ends the one before.
    void Appear(float seconds);
    void Vanish(float seconds);
    void Hide();

private:
    /// The right bone and the left one, which mirrors it.
    using Pair = std::array<Ref<Entity>, 2>;

    void Pose(float t);
    void Shine(float t);
    Routine Fade(float seconds);

    /// All that shows, the body within it, and what stays on the ground below.
    Ref<Entity> figure, model, groundMarks;
    Pair arm1, arm2, wing1, wing2;
    Ref<engine::Light> glow;
    Ref<engine::Renderer> aura, flare, pillar, circle, ripple;

    Vec3 baseScale{1.f}, basePosition{0.f};
    float seed = 0.f;
    GuardianGesture gesture = GuardianGesture::Idle;
    /// Degrees: the arm's lift, the forearm's, the wings' spread and their sweep.
    Vec4 stance{0.f};
    float appear = 0.f, flapBoost = 0.f, flapPhase = 0.f, pillarLevel = 0.f, circleLevel = 0.f, rippleT = 1.f;
    RunningRoutine change;
};

}  // namespace game
