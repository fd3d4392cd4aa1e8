// What the circle puts on when the fight starts, when it enters phase 2, and when it is won.

#include "game/boss/scenery/BossArenaDressing.h"

#include "engine/render/renderers/LineRenderer.h"
#include "game/presentation/effects/boss/BossFx.h"
#include "game/presentation/effects/boss/BossVfx.h"
#include "game/presentation/effects/toolkit/FxMesh.h"
#include "game/presentation/effects/toolkit/Ps.h"
#include "game/presentation/effects/toolkit/VfxMeshes.h"

namespace game {
namespace {

using BossVfx::Bright;

constexpr Color Gold{1.f, .85f, .4f};
constexpr float TetherSeconds = 2.4f;
constexpr int TetherPoints = 9;

// Redraws the line as an arc with fresh noise, so that calls in quick succession make it flicker.
// Both ends stay exact to keep it attached. With nine points, point 4 lies at along = .5, where
// the sine is 1 and the lift is the full 1.5.
void Crackle(engine::LineRenderer& tether, const Vec3& from, const Vec3& to) {
    tether.points.clear();
    for (int point = 0; point < TetherPoints; ++point) {
        const float along = static_cast<float>(point) / (TetherPoints - 1);
        const Vec3 jitter = point == 0 || point == TetherPoints - 1 ? Vec3() : Random().InsideUnitSphere() * .45f;
        tether.points.push_back(Lerp(from, to, along) + Axis::Up * 1.5f * std::sin(Pi * along) + jitter);
    }
    tether.width = Random().Range(.5f, .8f);
}

}  // namespace

// The mode changes even when nothing was built, because Surge answers only in Fight.
void BossArenaDressing::Ignite(float startAngle) {
    mode = Fight;
    if (Built()) Run(IgniteRoutine(startAngle));
}

// Moving to Phase2 here is what makes a second call return early. A call while idle or after the
// victory is ignored as well.
void BossArenaDressing::Surge(Entity& boss) {
    if (mode != Fight) return;
    mode = Phase2;
    if (Built()) Run(PhaseSurge(boss));
}

// Leaving Phase2 also ends a running PhaseSurge, which checks the mode after each wait.
void BossArenaDressing::Victory() {
    mode = Won;
    if (!Built()) return;
    flareK = 1.f;
    for (const engine::Renderer* crystal : crystals) air->Emit(14, crystal->Owner().Position(), Gold, 3.5f, .28f, 1.6f);
    // The number of motes follows the effect scale but not below half: a scale of 1 gives 70, a
    // scale of .2 still gives 35.
    Entity& fx = Owner().CreateChild("VictoryFx");
    // clang-format off
    Ps(fx, "VictoryMotes", VfxMaterial::Star).Burst(0, base::RoundToInt(std::max(ArenaAir::FxScale(), .5f) * 70))
        .Life(2.5, 4).Speed(.5, 1.6).Size(.3, .6).Tint(Gold, Color::White).Flat(cfg.arenaRadius - 1, 1)
        .Velocity(0, 1.6, 0).Spin(0, 360).FadeOut(.1, .5).At(0, .3, 0);
    // clang-format on
    Ps::PlayAll(fx);
    // The motes live for 4 seconds at most, so the object outlasts them.
    fx.DestroyAfter(5.f);
}

// Only the mode is set here. Tethers still showing are removed when PhaseSurge next wakes and
// finds the mode changed.
void BossArenaDressing::ResetToIdle() {
    mode = Idle;
}

// A shock wave runs outwards first. After .55 seconds the crystals follow, .07 seconds apart, so
// the fifth one lights up about .83 seconds in.
Routine BossArenaDressing::IgniteRoutine(float startAngle) {
    const auto ringOf = [](float radius) {
        return Vec3(2.f * radius / VfxLibrary::RingEdge, 1.f, 2.f * radius / VfxLibrary::RingEdge);
    };
    BossFx::Play(BossSound::Shock, .55f, .75f);
    BossFx::Shake(.22f, .5f);
    FxMesh::Create(Owner(), "IgniteWave", VfxMeshes::FlatFor(VfxMaterial::Ring), VfxMaterial::Ring,
                   {.color = Bright(cfg.runeGlow, .4f),
                    .scaleFrom = ringOf(1.f),
                    .scaleTo = ringOf(cfg.arenaRadius + 1.5f),
                    .life = .9f,
                    .fadeInFrac = .05f,
                    .fadeOutFrac = .55f,
                    .position = Axis::Up * .2f})
        .Owner()
        .DestroyAfter(1.2f);
    flareK = 1.f;
    co_await Seconds(.55f);

    // A copy is sorted, so the member keeps its order, and the copy lasts through the waits below.
    auto inTurn = crystals;
    // Repeat wraps the bearing relative to the start into one turn. From a start of 90, a crystal
    // at 100 gets 10 and comes early, while one at 80 gets 350 and comes near the end.
    std::ranges::sort(inTurn, {}, [&](const auto& crystal) {
        return engine::Repeat(engine::YawOf(crystal->Owner().LocalPosition()) - startAngle, 360.f);
    });
    for (const auto& crystal : inTurn) {
        Entity& body = crystal->Owner();
        air->Emit(12, body.Position(), Bright(cfg.runeGlow, .5f), 4, .2f, .9f);
        FxMesh::Create(Owner(), "CrystalBeam", VfxMeshes::Cylinder(), VfxMaterial::Beam,
                       {.color = Bright(cfg.runeGlow, .3f).WithAlpha(.9f),
                        .scaleFrom = {.25f, 16.f, .25f},
                        .scaleTo = {.55f, 16.f, .55f},
                        .life = .8f,
                        .fadeInFrac = .1f,
                        .fadeOutFrac = .35f,
                        .position = body.LocalPosition() - Axis::Up * .4f})
            .Owner()
            .DestroyAfter(1.f);
        body.SetLocalScale({.8f, 1.7f, .8f});
        co_await Seconds(.07f);
    }
}

// The boss is held as a Ref because it may vanish during a wait, so it is tested again before each
// use that follows one.
Routine BossArenaDressing::PhaseSurge(Ref<Entity> boss) {
    const Color color = PhaseColor();
    flareK = 1.f;
    Entity& tethers = Owner().CreateChild("Tethers");
    // One tether for each crystal: the loop below pairs them by index and relies on the counts
    // being equal.
    while (tethers.Children().size() < crystals.size()) {
        auto& tether = tethers.CreateChild("Tether").Add<engine::LineRenderer>();
        tether.material = VfxLibrary::Of(VfxMaterial::Glow);
        tether.capVertices = 2;
        tether.colorAlong = engine::Gradient::Between(Bright(color, .5f), color.WithAlpha(.9f));
    }
    BossFx::Play(BossSound::Orb, .8f, .55f);
    // The wait stands in the loop's step, so time, mode and boss are all checked again before the
    // boss is touched. At .05 seconds a step this makes at most about 48 redraws.
    for (const double until = Time::Now() + TetherSeconds; Time::Now() < until && mode == Phase2 && boss;
         co_await Seconds(.05f)) {
        const Vec3 tip = boss->Position() + Axis::Up * 2.2f;
        for (int i = 0; const Entity* tether : tethers.Children())
            Crackle(*tether->Get<engine::LineRenderer>(), crystals[i++]->Owner().Position(), tip);
        if (Random().Value() < .35f) air->Emit(3, tip, color, 3, .18f, .5f);
    }
    // The tethers go before the check below, so they vanish however the loop ended. The closing
    // burst is only for a boss still there in phase 2.
    tethers.Destroy();
    if (mode != Phase2 || !boss) co_return;
    air->Emit(30, boss->Position() + Axis::Up * 2.f, Bright(color, .5f), 7, .25f, .9f);
    BossFx::Shake(.4f, .5f);
}

}  // namespace game
