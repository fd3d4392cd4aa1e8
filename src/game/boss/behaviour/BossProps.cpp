/*
 * Makes and clears the things that a boss's moves put on the ground. Warnings and effects gather
 * in lists that ClearLive empties in one call, together with the charge trail. Pulses go into a
 * list of their own, because each runs a routine that fades it and then destroys it, whatever the
 * move does meanwhile.
 */
#include "game/boss/behaviour/BossProps.h"

#include "engine/render/renderers/Renderer.h"
#include "game/presentation/effects/boss/BossVfx.h"

namespace game {
namespace {

constexpr float PulseSeconds = .35f, PulseFromRadius = .5f;

BossProps::Ring MakeRing(std::string name, float hole, const Vec3& at) {
    return {Telegraph::Flat(std::move(name), Telegraph::RingMesh(hole, 1.f), Color::Clear, at)};
}

Routine PulseRoutine(BossProps::Ring ring, float radius, Color color) {
    co_await Over(PulseSeconds, [&](float k) {
        // While k runs from 0 to 1, the ring grows fast and then slows: at k = .5 it is three
        // quarters of the way to its full radius, with half its alpha left.
        const float left = 1.f - k;
        ring.Set(Lerp(PulseFromRadius, radius, 1.f - left * left), color.WithAlpha(left * color.a));
    });
    ring.entity->Destroy();
}

void DestroyAll(std::vector<Ref<Entity>>& entities) {
    for (Entity* entity : entities) {
        if (entity) entity->Destroy();
    }
    entities.clear();
}

}  // namespace

void BossProps::Ring::Set(float radius, const Color& color) const {
    entity->SetLocalScale({radius, 1.f, radius});
    Telegraph::SetColor(*entity->Get<engine::Renderer>(), color);
}

BossProps::Ring BossProps::AddRing(std::string name, float hole, const Vec3& at) {
    return {Add(*MakeRing(std::move(name), hole, at).entity)};
}

void BossProps::ClearLive(float trailLingers) {
    BossVfx::Release(std::exchange(chargeTrail, nullptr), trailLingers);
    for (const Telegraph& warning : std::exchange(live, {})) warning.Destroy();
    DestroyAll(fx);
}

void BossProps::Pulse(const Vec3& at, float radius, const Color& color) {
    const Ring ring = MakeRing("Pulse", .85f, at + Axis::Up * .12f);
    // Pulses that have destroyed themselves read as null by now; dropping them keeps the list from
    // growing with each call.
    std::erase_if(pulses, [](const Entity* pulse) { return !pulse; });
    pulses.push_back(ring.entity);
    BossVfx::Ring(at, radius, color.WithAlpha(1.f));
    ring.entity->Get<engine::Renderer>()->Run(PulseRoutine(ring, radius, color));
}

void BossProps::ClearPulses() {
    DestroyAll(pulses);
}

}  // namespace game
