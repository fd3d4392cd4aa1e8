/*
 * Moves and lights the guardian from a few levels between 0 and 1. Appear and Vanish start a
 * routine that changes these levels over time, and OnLateFrame then turns them into bone angles,
 * light and tints through Pose and Shine. Gestures and wing beats run beside this: the stance
 * eases towards the chosen row, and the boost dies away by itself. While the figure is inactive
 * nothing is posed or eased.
 */
#include "game/story/actors/GuardianOfLight.h"

#include "engine/render/Camera.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/terrain/Terrain.h"

namespace game {
namespace {

constexpr float BobHeight = .1f, BobSpeed = 1.1f;
constexpr float WingScale = 1.2f;
constexpr float GlowIntensity = 1.6f, TintBase = .04f;
constexpr float RippleSeconds = 2.2f;

// One row for each GuardianGesture, in the order of the enum, which is used as the index. A new
// gesture needs a row here.
constexpr Vec4 Stances[] = {{-13, -7, 0, 0}, {4, 2, 14, 6}, {24, 12, 26, 10}};

// Keeping x and negating y and z mirrors the turn from one side of the body to the other.
void Turn(const std::array<Ref<Entity>, 2>& pair, float x, float y, float z) {
    pair[0]->SetLocalRotation(Euler(x, y, z));
    pair[1]->SetLocalRotation(Euler(x, -y, -z));
}

void Tint(engine::Renderer& renderer, const Color& color) {
    // Faded out, the renderer is switched off instead of being drawn with next to no alpha.
    renderer.SetEnabled(color.a > .004f);
    renderer.overrides.Set(engine::Property::TintColor, color);
}

// The roll is multiplied on the right, so the quad spins about its own line of sight and still
// faces the camera.
void FaceCamera(Entity& quad, float roll) {
    quad.SetRotation(engine::LookRotation(quad.Position() - engine::Camera::Main()->Owner().Position()) *
                     Euler(0.f, 0.f, roll));
}

}  // namespace

TIRVAST_COMPONENT(GuardianOfLight);

void GuardianOfLight::Describe(Fields& fields) {
    fields.Required("figure", figure);
    fields.Required("model", model);
    fields.Required("arm1", arm1);
    fields.Required("arm2", arm2);
    fields.Required("wing1", wing1);
    fields.Required("wing2", wing2);
    fields.Required("glow", glow);
    fields.Required("aura", aura);
    fields.Required("flare", flare);
    fields.Required("groundMarks", groundMarks);
    fields.Required("pillar", pillar);
    fields.Required("circle", circle);
    fields.Required("ripple", ripple);
}

void GuardianOfLight::OnCreate() {
    // Read before the first Pose, which works from these rest values each frame, so that bob and
    // growth never add up.
    baseScale = model->LocalScale();
    basePosition = model->LocalPosition();
    seed = Random().Range(0.f, 10.f);
    stance = Stances[0];
    for (Entity* wing : wing1) wing->SetLocalScale(WingScale);
    Hide();
}

void GuardianOfLight::OnLateFrame() {
    if (!figure->ActiveSelf()) return;
    stance = Lerp(stance, Stances[std::to_underlying(gesture)], engine::EaseShare(2.4f, Time::Delta()));
    // A flourish dies away in about three seconds.
    flapBoost = std::max(0.f, flapBoost - .33f * Time::Delta());
    // The phase is summed up frame by frame, as the speed changes between 1.5 and 3.9 radians a
    // second. Time multiplied by the speed would make the wings jump.
    flapPhase += (2.4f * flapBoost + 1.5f) * Time::Delta();
    rippleT = std::min(1.f, rippleT + Time::Delta() / RippleSeconds);

    const float t = static_cast<float>(Time::Now()) + seed;
    Pose(t);
    Shine(t);
}

void GuardianOfLight::Appear(float seconds) {
    figure->SetActive(true);
    Flourish();
    rippleT = 0.f;
    change = Run(Over(seconds, [this](float u) {
        appear = SmoothStep(u);
        // The factor of 1.5 with the clamp holds the pillar at full from about u = .23 to .77, and
        // it is 0 at both ends.
        pillarLevel = Clamp01(1.5f * std::sin(Pi * u));
        // The circle comes later than the body: it starts at u = .15, is half there at .45 and
        // full at .75.
        circleLevel = SmoothStep((u - .15f) / .6f);
    }));
}

void GuardianOfLight::Vanish(float seconds) {
    Flourish();
    change = Run(Fade(seconds));
}

void GuardianOfLight::Hide() {
    // The running change is dropped first, so that it cannot raise the levels again.
    change = {};
    appear = pillarLevel = circleLevel = 0.f;
    figure->SetActive(false);
}

Routine GuardianOfLight::Fade(float seconds) {
    co_await Over(seconds, [this](float u) {
        appear = 1.f - SmoothStep(u);
        pillarLevel = .8f * Clamp01(1.2f * std::sin(Pi * u));
        circleLevel = 1.f - SmoothStep(u / .7f);
    });
    Hide();
}

void GuardianOfLight::Pose(float t) {
    model->SetLocalPosition(basePosition + Axis::Up * (BobHeight * std::sin(t * BobSpeed)));
    model->SetLocalRotation(Euler(1.2f * std::sin(.7f * t), 0.f, 2.2f * std::sin(.6f * BobSpeed * t)));
    // Never quite zero: the model starts at 4 percent of its size, and is at 52 percent when
    // appear is .5.
    model->SetLocalScale(baseScale * (.04f + .96f * appear));

    const float armLift = stance.x, foreLift = stance.y, spread = stance.z;
    // The outer wing follows the inner one by .9 radians, which makes the beat run outwards.
    const float beat = std::sin(flapPhase), tipBeat = std::sin(flapPhase - .9f);
    const float sweep = stance.w + beat * (6.f * flapBoost + 2.5f);
    // With a spread of 14 and no boost, the inner wing swings between -8 and -20 degrees.
    Turn(wing1, 0.f, sweep, -(spread + beat * (14.f * flapBoost + 6.f)));
    Turn(wing2, 0.f, .6f * sweep, -(.5f * spread + tipBeat * (20.f * flapBoost + 9.f)));

    const float sway = std::sin(.9f * t), lateSway = std::sin(.9f * t - .7f);
    Turn(arm1, 2.f * lateSway, 0.f, 3.f * sway + armLift);
    Turn(arm2, 0.f, 0.f, 5.f * lateSway + foreLift);
}

void GuardianOfLight::Shine(float t) {
    const float pulse = .85f + .15f * std::sin(2.3f * t), bright = .55f + .2f * pulse;
    glow->intensity = (pillarLevel + 1.f + .8f * flapBoost) * pulse * appear * GlowIntensity;
    // The body glows brightest while it is still faint.
    const float emission = pulse * (TintBase + .9f * (1.f - appear) + .25f * flapBoost);
    for (auto* skin : model->GetAllInChildren<engine::SkinnedMeshRenderer>()) {
        skin->overrides.Set(engine::Property::EmissionColor, Color{1.f, .82f, .45f} * emission);
    }

    aura->Owner().SetLocalScale(3.f + .25f * std::sin(1.3f * t));
    FaceCamera(aura->Owner(), 0.f);
    Tint(*aura, {1.f, .84f, .5f, appear * (.2f + .05f * pulse + .12f * flapBoost)});
    flare->Owner().SetLocalScale(.95f + .08f * std::sin(2.1f * t));
    FaceCamera(flare->Owner(), 12.f * t);
    Tint(*flare, {1.f, .92f, .65f, bright * appear});

    // Set from the owner and the terrain, not from the model, so the marks stay on the ground
    // while the body bobs.
    groundMarks->SetPosition(Flat(Owner().Position()) +
                             Axis::Up * engine::Terrain::Active()->HeightAt(Owner().Position()));
    pillar->Owner().SetYaw(22.f * t);
    Tint(*pillar, {1.f, .9f, .62f, .55f * pillarLevel});
    circle->Owner().SetRotation(Euler(90.f, 14.f * t, 0.f));
    Tint(*circle, {1.f, .88f, .55f, bright * circleLevel});
    // Grows fast, then slows: at half time the scale is already 12.25 of 16, and the alpha is down
    // to .4.
    ripple->Owner().SetLocalScale(1.f + 15.f * (1.f - (1.f - rippleT) * (1.f - rippleT)));
    Tint(*ripple, {1.f, .92f, .65f, .8f * (1.f - rippleT)});
}

}  // namespace game
