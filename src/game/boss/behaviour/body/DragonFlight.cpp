/*
 * Gives each boss state a height and a pitch for the model and glides towards them. React sets the
 * goal and fires the matching animation once, and Step eases the model there frame by frame.
 * Flinch plays a hit in between without changing the goal.
 */
#include "game/boss/behaviour/body/DragonFlight.h"

namespace game {
namespace {

using enum BossState;

constexpr float StrikeRate = 16.f, GlideRate = 4.5f;
constexpr float BobHeight = .18f, BobRate = 1.9f;
constexpr double FlinchInterval = 1.6;

bool IsHeavy(BossAttack attack) {
    using enum BossAttack;
    return attack == WaveSlam || attack == Doom || attack == Cataclysm || attack == Breath;
}

}  // namespace

DragonFlight::DragonFlight(Entity& root)
    : model(root.Child("Model")), animator(root.GetInChildren<engine::Animator>(Search::All)) {}

DragonFlight::Attitude DragonFlight::AttitudeIn(BossState state, BossAttack attack) {
    const bool dives = attack == BossAttack::Slam;
    switch (state) {
        // A slam climbs to 6.5 and then strikes down to .35, while other attacks go from 3.2 to
        // 1.2. States not listed hover level at the default height.
        case Windup: return dives ? Attitude{6.5f, -20.f} : Attitude{3.2f, -14.f};
        case Strike: return {dives ? .35f : 1.2f, 18.f};
        case Staggered: return {.2f, 24.f};
        case Dead: return {0.f, 10.f};
        default: return {};
    }
}

void DragonFlight::React(BossState entered, BossAttack attack) {
    state = entered;
    goal = AttitudeIn(state, attack);
    if (state == Strike) DragonTrigger(IsHeavy(attack) ? "Attack2" : "Attack");
    if (state == Staggered) DragonTrigger("Hit");
    if (state == Dead) DragonTrigger("Death");
}

void DragonFlight::Flinch() {
    // A flinch must not cut into a strike or a stagger, and quick hits in a row must not keep
    // restarting the animation.
    if (state == Strike || state == Staggered || Time::Now() - lastDragonHit <= FlinchInterval) return;
    lastDragonHit = Time::Now();
    DragonTrigger("Hit");
}

void DragonFlight::Step() {
    if (!model) return;
    const float share = engine::EaseShare(state == Strike ? StrikeRate : GlideRate, Time::Delta());
    now = {Lerp(now.hover, goal.hover, share), Lerp(now.pitch, goal.pitch, share)};
    const bool grounded = state == Staggered || state == Dead;
    Vec3 position = model->LocalPosition();
    // The bob is added on top and not kept in `now`, so it doesn't disturb the easing. A grounded
    // dragon lies still.
    position.y = now.hover + (grounded ? 0.f : BobHeight * std::sin(BobRate * static_cast<float>(Time::Now())));
    model->SetLocalPosition(position);
    model->SetLocalRotation(Euler(now.pitch, 0.f, 0.f));
}

void DragonFlight::Rest() {
    // Resets the animation alone. State, height and tilt stay as they are until React is called.
    if (animator) animator->SetController(animator->Controller());
}

void DragonFlight::DragonTrigger(std::string_view trigger) const {
    if (animator && animator->ActiveAndEnabled()) animator->SetTrigger(trigger);
}

}  // namespace game
