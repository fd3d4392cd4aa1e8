/*
 * Animates a creature by moving a single pivot. Late in the frame, Stride makes a pose from the
 * current speed, AddLunge and AddFlinch add what is left of recent hits, and Show applies the sum
 * to the transform that OnCreate recorded. Damage events only set lunge or flinch to 1, and the
 * frame steps run them down.
 */
#include "game/presentation/characters/CreatureAnimator.h"

#include "game/field/combat/Combatant.h"

namespace game {
namespace {

constexpr float Breathe = .035f, BreatheRate = 2.2f;
constexpr float LookAroundDegrees = 7.f, LookAroundRate = .6f;
constexpr float HopHeight = .09f, HopsPerMetre = 1.4f;
constexpr float LeanDegrees = 12.f, RollDegrees = 5.f;
constexpr float WalkingSpeed = .2f, FullHopSpeed = 1.5f, FullSpeed = 5.f;
constexpr float LungeDistance = .3f, LungeDegrees = 15.f, LungeSeconds = .28f;
constexpr float FlinchShake = .03f, FlinchShakeRate = 70.f, FlinchShrink = .08f, FlinchDegrees = 12.f;
constexpr float FlinchSeconds = .25f;

float Wave(float rate) {
    return static_cast<float>(std::sin(rate * Time::Now()));
}

}  // namespace

TIRVAST_COMPONENT(CreatureAnimator);

void CreatureAnimator::Describe(Fields& fields) {
    fields.Required("pivot", pivot);
    fields.Needs<Combatant>(Owner());
}

void CreatureAnimator::OnCreate() {
    basePos = pivot->LocalPosition();
    baseRot = pivot->LocalRotation();
    baseScale = pivot->LocalScale();
}

void CreatureAnimator::OnEnable() {
    pace.Reset(Owner().Position());
    damaged = Combatant::AnyDamaged.Subscribe([this](Combatant& victim, Combatant* source, int, bool) {
        if (source && &source->Owner() == &Owner()) lunge = 1.f;
        if (&victim.Owner() == &Owner()) flinch = 1.f;
    });
}

void CreatureAnimator::OnLateFrame() {
    // The hop height follows the absolute sine, which peaks once per Pi, so a metre gives 1.4
    // hops. Wrapping at Tau rather than Pi keeps the sine's sign, which makes the roll alternate
    // sides from hop to hop.
    hopPhase = engine::Repeat(hopPhase + pace.Measure(Owner().Position()) * HopsPerMetre * Pi, engine::Tau);
    Pose pose = Stride();
    AddLunge(pose);
    AddFlinch(pose);
    Show(pose);
}

void CreatureAnimator::OnDisable() {
    // The events stop first, then the pivot goes back to its recorded transform, so a creature
    // disabled in mid-lunge does not stay bent.
    damaged = {};
    lunge = flinch = 0.f;
    if (pivot) Show({});
}

CreatureAnimator::Pose CreatureAnimator::Stride() const {
    const float haste = Clamp01(pace.speed / FullSpeed), spring = Clamp01(pace.speed / FullHopSpeed);
    const float hop = std::sin(hopPhase);
    // At full spring the top of a hop gives (1 - .35) * .18 = .117, a taller body, and the landing
    // gives -.063, a squashed one. The width changes by half as much the other way.
    const float stretch =
        pace.speed > WalkingSpeed ? (std::abs(hop) - .35f) * .18f * spring : Breathe * Wave(BreatheRate);
    const float width = 1.f - .5f * stretch;
    return {
        .offset = Axis::Up * (HopHeight * std::abs(hop) * spring),
        .turn = {haste * LeanDegrees, Wave(LookAroundRate) * (1.f - haste) * LookAroundDegrees,
                 haste * hop * RollDegrees},
        .scale = {width, 1.f + stretch, width},
    };
}

void CreatureAnimator::AddLunge(Pose& pose) {
    // As lunge falls from 1 to 0 the sine goes from 0 up to 1 at the halfway point and back to 0,
    // so the body darts out and returns without a jump at either end.
    const float reach = std::sin(lunge * Pi);
    pose.turn.x += LungeDegrees * reach;
    pose.offset.z += LungeDistance * reach;
    lunge = engine::MoveTowards(lunge, 0.f, Speedometer::Step() / LungeSeconds);
}

void CreatureAnimator::AddFlinch(Pose& pose) {
    pose.offset.x += Wave(FlinchShakeRate) * FlinchShake * flinch;
    // Multiplied, not assigned, so the shrink adds to the stretch of the stride. It is strongest
    // at the moment of the hit, at .92, and fades in a straight line.
    pose.scale *= 1.f - FlinchShrink * flinch;
    pose.turn.x -= FlinchDegrees * flinch;
    flinch = engine::MoveTowards(flinch, 0.f, Speedometer::Step() / FlinchSeconds);
}

void CreatureAnimator::Show(const Pose& pose) {
    pivot->SetLocalPosition(basePos + pose.offset);
    pivot->SetLocalRotation(baseRot * Euler(pose.turn));
    pivot->SetLocalScale(baseScale * pose.scale);
}

}  // namespace game
