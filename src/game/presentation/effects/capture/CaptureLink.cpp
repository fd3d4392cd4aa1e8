/*
 * Draws a line of 28 points between a hand and a monster, and recomputes its shape and colours
 * each frame from real time. `Join` and `Part` only change what the link refers to and then call
 * `OnFrame`, so the line shows or hides at once. `Bend` and `Shine` read both ends or the colour
 * and run only after `OnFrame` has found both ends present.
 */
#include "game/presentation/effects/capture/CaptureLink.h"

#include "engine/render/renderers/LineRenderer.h"
#include "game/presentation/characters/TamerRaiseHand.h"
#include "game/presentation/effects/toolkit/VfxLibrary.h"

namespace game {
namespace {

constexpr int Points = 28;
constexpr float MonsterHeight = .9f;
constexpr float Ripple = .16f;
constexpr float PulsesPerSecond = 1.3f, PulseReach = .16f, RestingAlpha = .45f;

}  // namespace

void CaptureLink::Join(TamerRaiseHand& from, Entity& to, const Color& tint) {
    hand = from;
    monster = to;
    color = tint;
    OnFrame();
}

void CaptureLink::Part() {
    hand = nullptr;
    OnFrame();
}

void CaptureLink::OnCreate() {
    line = Owner().Add<engine::LineRenderer>();
    line->material = VfxLibrary::Of(VfxMaterial::Glow);
    // One cut through the glow's heart, all along the line.
    line->overrides.SetTextureScaleOffset({0.f, 1.f}, {.5f, 0.f});
    line->widthAlong = {{{0.f, .05f}, {.2f, .2f}, {.8f, .2f}, {1.f, .08f}}};
    line->capVertices = 4;
    line->castShadows = line->receiveShadows = false;
}

void CaptureLink::OnFrame() {
    line->SetEnabled(hand && monster);
    if (!line->Enabled()) return;
    Bend(static_cast<float>(Time::Real()));
    Shine(static_cast<float>(Time::Real()));
}

void CaptureLink::Bend(float time) const {
    const Vec3 a = hand->HandPosition(), b = monster->Position() + Axis::Up * MonsterHeight;
    // The curve is pulled towards this point but does not reach it: a crest 1.3 m above the
    // midpoint lifts the middle of the line by .65.
    const Vec3 crest = (a + b) * .5f + Axis::Up * (1.3f + .25f * std::sin(3.f * time));
    const Vec3 sway = glm::cross(Normalized(b - a), Axis::Up) + Axis::Up * .5f;
    line->points.clear();
    for (int point = 0; point < Points; ++point) {
        const float s = static_cast<float>(point) / (Points - 1);
        // The factor 4s(1 - s) is 0 at both ends and 1 in the middle, which pins the ends to hand
        // and monster while the ripple reaches .16 between them.
        const float wave = 4.f * Ripple * s * (1.f - s) * std::sin(14.f * s - 9.f * time);
        line->points.push_back(Lerp(Lerp(a, crest, s), Lerp(crest, b, s), s) + sway * wave);
    }
}

void CaptureLink::Shine(float time) const {
    // Runs from 0 to 1 in about .77 s, then starts again at the hand.
    const float pulse = engine::Repeat(PulsesPerSecond * time, 1.f);
    line->colorAlong = {
        .colors = {{0.f, color}, {pulse, Lerp(color, Color::White, .7f)}, {1.f, color}},
        .alphas = {{Clamp01(pulse - PulseReach), RestingAlpha},
                   {pulse, 1.f},
                   {Clamp01(pulse + PulseReach), RestingAlpha}},
    };
}

}  // namespace game
