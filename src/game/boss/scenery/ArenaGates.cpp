/*
 * Hangs a tinted quad in each gateway and one light above the middle, then eases both towards what
 * the state of the fight asks for. OnCreate must have run before Animate, which uses the light
 * unchecked. One gateAlpha is shared by all the curtains.
 */
#include "game/boss/scenery/ArenaGates.h"

#include "engine/render/resources/Primitives.h"
#include "game/presentation/effects/toolkit/FxMesh.h"

namespace game {

using engine::EaseShare;

void ArenaGates::OnCreate() {
    for (const float angle : cfg.gateAngles) {
        Entity& curtain = Owner().CreateChild(fmt::format("FogCurtain{}", curtains.size()));
        curtain.SetLocalPosition(engine::DirectionOfYaw(angle) * (cfg.arenaRadius + 1.5f) + Axis::Up * 3.f);
        curtain.SetYaw(angle + 180.f);
        curtain.SetLocalScale({7.6f, 6.5f, 1.f});
        curtains.emplace_back(AddEffectMesh(curtain, engine::MeshOf(engine::Primitive::Quad),
                                            Assets::Find<engine::Material>("Boss/Arena/ArenaCurtain")));
    }
    mood = Owner().CreateChild("ArenaLight").Add<engine::Light>();
    mood->Owner().SetLocalPosition(Axis::Up * 9.f);
    mood->color = cfg.light;
    mood->range = 34.f;
    mood->intensity = 0.f;
}

void ArenaGates::Animate(bool fighting, bool bossDead) {
    const auto now = static_cast<float>(Time::Now());
    // A fight outranks a dead boss. At rest the target sways between .26 and .42.
    gateAlpha = Lerp(gateAlpha,
                     fighting   ? .78f
                     : bossDead ? 0.f
                                : .34f + .08f * std::sin(1.8f * now),
                     EaseShare(3.f, Time::Delta()));
    for (int i = 0; engine::Renderer * curtain : curtains) {
        // Easing only creeps towards 0, so a threshold ends the drawing.
        curtain->SetEnabled(gateAlpha > .02f);
        // The index gives each curtain its own pace and phase, so they do not pulse together.
        SetEffectTint(*curtain, cfg.curtain.WithAlpha((1.f + .12f * std::sin((i + 2) * now + i)) * gateAlpha));
        ++i;
    }
    mood->intensity = Lerp(mood->intensity, fighting ? 1.6f : 0.f, EaseShare(2.f, Time::Delta()));
}

}  // namespace game
