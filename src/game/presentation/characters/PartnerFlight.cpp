/*
 * Raises and lowers a partner's pivot by how fast its body moves. Each frame the speed is measured
 * first, two timers then decide between taking off and landing, and Rise or Sink turns the result
 * into a height. SetFlying switches between the two and restarts their clocks.
 */
#include "game/presentation/characters/PartnerFlight.h"

namespace game {
namespace {

constexpr float MoveThreshold = .35f;
constexpr float TakeOffDelay = .45f, LiftDelay = .22f, RiseTime = .45f;
constexpr float LandDelay = .35f, LandTime = .42f;
constexpr float HoverHeight = .85f;
constexpr float FastExtra = .2f, CruiseSpeed = 1.5f, FastSpeed = 4.5f;
constexpr float BobAmplitude = .05f, BobHz = 1.6f;

}  // namespace

TIRVAST_COMPONENT(PartnerFlight);

void PartnerFlight::Describe(Fields& fields) {
    fields.Required("pivot", pivot);
    fields.Required("animator", animator);
    fields.Shown("Flying", flying);
    fields.Shown("Height", height);
}

void PartnerFlight::OnEnable() {
    self = Owner().GetInParents<Combatant>();
    pace.Reset(BodyPosition());
}

void PartnerFlight::OnFrame() {
    const float step = Speedometer::Step();
    pace.Measure(BodyPosition());
    TakeOffOrLand(step);
    flying ? Rise(step) : Sink(step);
    const auto bob = static_cast<float>(std::sin(engine::Tau * BobHz * Time::Now()));
    // The bob fades in with height, so a partner on the ground does not bob: at .425, half of
    // HoverHeight, it swings by .025.
    LiftPivot(height + Clamp01(height / HoverHeight) * BobAmplitude * bob);
}

void PartnerFlight::OnDisable() {
    // Height is cleared before SetFlying copies it into landFrom, so that Sink has nothing left to
    // play out later.
    movingFor = stillFor = height = heightVel = 0.f;
    if (!pivot || !animator) return;
    SetFlying(false);
    LiftPivot(0.f);
}

void PartnerFlight::TakeOffOrLand(float step) {
    const bool grounded = self && (self->IsDead() || self->IsExhausted);
    const bool moving = pace.speed > MoveThreshold && !grounded;
    movingFor = moving ? movingFor + step : 0.f;
    stillFor = moving ? 0.f : stillFor + step;
    if (!flying && movingFor >= TakeOffDelay) SetFlying(true);
    // Death or exhaustion lands it at once, while a mere stop has to last .35 seconds.
    if (flying && (grounded || stillFor >= LandDelay)) SetFlying(false);
}

void PartnerFlight::SetFlying(bool value) {
    flying = value;
    flyingFor = landingFor = 0.f;
    landFrom = height;
    animator->SetBool("Flying", value);
}

void PartnerFlight::Rise(float step) {
    flyingFor += step;
    // A speed of 3 lies halfway from cruise to fast, which gives .85 + .1 = .95.
    const float cruising = HoverHeight + FastExtra * engine::InverseLerp(CruiseSpeed, FastSpeed, pace.speed);
    height = engine::SmoothDamp(height, flyingFor < LiftDelay ? 0.f : cruising, heightVel, RiseTime, step);
}

void PartnerFlight::Sink(float step) {
    landingFor += step;
    // Otherwise the next take-off would start with the speed of the last climb.
    heightVel = 0.f;
    height = landFrom * (1.f - SmoothStep(landingFor / LandTime));
}

void PartnerFlight::LiftPivot(float lift) {
    pivot->SetLocalPosition(Flat(pivot->LocalPosition()) + Axis::Up * lift);
}

}  // namespace game
