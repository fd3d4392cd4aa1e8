/*
 * Drives a boss's visible body: movement, glow, aura, sparks and hit marks. The constructor builds
 * either a flight or a skeleton, and the other stays empty for good, so calls test which one is
 * there before passing work on. The skeleton is stepped with the shared pose, while the flight is
 * told of states and attacks.
 */
#include "game/boss/behaviour/body/BossBody.h"

#include "game/presentation/effects/boss/BossFx.h"
#include "game/presentation/effects/boss/BossVfx.h"

namespace game {
namespace {

constexpr float EmissionPerGlow = .22f;
constexpr float SparkInterval = .12f, HitInterval = .12f;
/// The share of its height at which hits show.
constexpr float HitHeight = .55f;

}  // namespace

BossBody::BossBody(Entity& root, BossVariant kind) : root(root), traits(BossTraits::Of(kind)) {
    if (kind == BossVariant::Dragon)
        flight.emplace(root);
    else
        skeleton.emplace(root);
    // Gathered last, so that renderers which the lines above may add under the root are found too.
    for (auto* renderer : root.GetAllInChildren<engine::Renderer>(Search::All)) renderers.emplace_back(renderer);
}

void BossBody::React(BossState entered, BossAttack attack) {
    if (flight) flight->React(entered, attack);
}

void BossBody::Step(bool walking, float groundSpeed) {
    if (skeleton) skeleton->Step(pose, walking, groundSpeed);
    if (flight) flight->Step();
}

float BossBody::Stride(float radians) {
    // Returns the phase after the addition. Without a skeleton it is 0, which leaves a sprint's
    // legs straight.
    return skeleton ? skeleton->walkPhase += radians : 0.f;
}

void BossBody::Rest() {
    Relax();
    if (skeleton) skeleton->Rest();
    if (flight) flight->Rest();
    SetHairGlow(NoGlow);
    ReleaseAura(1.f);
}

void BossBody::SetHairGlow(float strength) const {
    // Strengths up to NoGlow give no emission. Above it each unit adds .22 of the glow colour, so
    // NoGlow + 2 gives .44.
    const Color emission = traits.glow * (std::max(strength - NoGlow, 0.f) * EmissionPerGlow);
    for (engine::Renderer* renderer : renderers) {
        if (renderer) renderer->overrides.Set(engine::Property::EmissionColor, emission);
    }
}

void BossBody::ShowAura() {
    if (!aura) aura = BossVfx::Aura(*root, traits.theme, traits.height);
}

void BossBody::SurgeAura() const {
    BossVfx::AuraSurge(aura, traits.surge);
}

void BossBody::ReleaseAura(float after) {
    // Empties the member at once, so ShowAura can start a new aura while the old one is being
    // released.
    BossVfx::Release(std::exchange(aura, nullptr), after);
}

void BossBody::ShedSparks() {
    nextSpark -= Time::Delta();
    if (nextSpark > 0.f) return;
    nextSpark = SparkInterval;
    const Vec3 offset{Random().Range(-.5f, .5f), Random().Range(.2f, 2.8f), Random().Range(-.5f, .5f)};
    BossFx::Rise(root->Position() + offset * 1.2f, {.6f, .4f, 1.f, .85f}, 1.4f, .9f, .18f);
}

void BossBody::ShowHit(const Vec3& from) {
    if (flight) flight->Flinch();
    // The flinch above answers every hit, but sound and sparks come at most once in .12 seconds.
    if (Time::Now() - lastHitSfx < HitInterval) return;
    lastHitSfx = Time::Now();
    const Vec3 at = root->Position(), away = Flat(from - at);
    BossFx::Play(BossSound::Hit, .55f, Random().Range(.85f, 1.15f));
    BossFx::Burst(4, at + Axis::Up * 1.8f, {1.f, .85f, .5f}, 6.f, .35f, .14f, 9.f, .8f);
    // Moves the spark from the body's axis to its surface, on the side the hit came from. Within
    // .1 units of the axis there is no clear side, so it stays in the middle.
    const Vec3 toSurface = SquaredLength(away) > .01f ? Normalized(away) * traits.radius : Vec3(0.f);
    BossVfx::HitSpark(at + Axis::Up * (traits.height * HitHeight) + toSurface, traits.theme);
}

}  // namespace game
