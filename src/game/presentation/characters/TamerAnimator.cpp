/*
 * Turns the tamer's change of position into a smoothed speed for the animator each frame, and uses
 * that same speed to decide whether a dance may start. The animator is asked for anew on each use,
 * because the appearance may swap the model.
 */
#include "game/presentation/characters/TamerAnimator.h"

#include "game/presentation/characters/TamerAppearance.h"

namespace game {
namespace {

constexpr float Response = 12.f;
/// Anything faster is a warp.
constexpr float MaxSpeed = 10.f;
constexpr float LeastSpeed = .02f, StillSpeed = .1f;
constexpr float ShortestStep = .0001f;
constexpr float HopSeconds = .35f, HopHeight = .16f, Hops = 2.f;

}  // namespace

TIRVAST_COMPONENT(TamerAnimator);

void TamerAnimator::Describe(Fields& fields) {
    fields.Required("appearance", appearance);
    fields.Shown("speed", speed);
}

void TamerAnimator::OnFrame() {
    const float step = std::max(Time::Delta(), ShortestStep);
    const float measured = FlatDistance(Owner().Position(), lastPosition) / step;
    lastPosition = Owner().Position();

    speed = Lerp(speed, measured > MaxSpeed ? 0.f : measured, engine::EaseShare(Response, step));
    // Easing only creeps towards zero, so the last trace is cut off.
    if (speed < LeastSpeed) speed = 0.f;
    if (engine::Animator* animator = appearance->CurrentAnimator()) animator->SetFloat("Speed", speed);
}

bool TamerAnimator::StandsStill() const {
    return speed < StillSpeed;
}

void TamerAnimator::Dance() {
    engine::Animator* animator = appearance->CurrentAnimator();
    if (!animator || !StandsStill()) return;
    animator->SetTrigger("Dance");
    Danced.Raise();
}

void TamerAnimator::Hop() {
    if (appearance->CurrentAnimator()) hop = Run(Hopping());
}

Routine TamerAnimator::Hopping() {
    // Held as a Ref and tested at each step, since the model can be replaced during the hop.
    const Ref<Entity> model = &appearance->CurrentAnimator()->Owner();
    const Vec3 rest = model->LocalPosition();
    co_await Over(Hops * HopSeconds, [&](float u) {
        // With two hops the sine peaks at u = .25 and .75 and touches the ground at .5.
        if (model) model->SetLocalPosition(rest + Axis::Up * std::abs(std::sin(u * Hops * Pi)) * HopHeight);
    });
}

}  // namespace game
