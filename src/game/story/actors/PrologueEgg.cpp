/*
 * Shows an egg from a handful of levels. Rise and Sink change its size and offset over time,
 * callers set highlight, shake and boost, and Apply turns all of them into scale, position,
 * rotation and glow. Apply runs late in each frame while the visual is active, and once more from
 * HideNow.
 */
#include "game/story/actors/PrologueEgg.h"

#include "base/Lists.h"
#include "game/state/GameTables.h"

namespace game {
namespace {

constexpr float BobHeight = .08f;
constexpr float SpinDegreesPerSecond = 22.f;

}  // namespace

TIRVAST_COMPONENT(PrologueEgg);

void PrologueEgg::Describe(Fields& fields) {
    fields.Required("memberId", memberId);
    fields.Expect(base::Contains(GameTables().progression.starters, memberId), "the member is no starter");
    fields.Required("displayName", displayName);
    fields.Required("elementName", elementName);
    fields.Required("blurb", blurb);
    fields.Required("color", color);
    fields.Required("visual", visual);
    fields.Required("glow", glow);
    fields.Required("sparkles", sparkles);
    // Describe can meet an empty visual, so it is tested before use, and the check below reports
    // the lack of a model.
    eggRenderer = visual ? visual->GetInChildren<engine::Renderer>() : nullptr;
    fields.Expect(eggRenderer, "the visual has no model");
}

void PrologueEgg::OnCreate() {
    // The rest values must be read before HideNow, whose Apply writes over the transform.
    baseScale = visual->LocalScale();
    basePosition = visual->LocalPosition();
    seed = Random().Range(0.f, 10.f);
    HideNow();
}

void PrologueEgg::OnLateFrame() {
    if (visual->ActiveSelf()) Apply();
}

void PrologueEgg::Apply() {
    const float t = static_cast<float>(Time::Now()) + seed;
    const float wobble = 7.f * shake * std::sin(38.f * t), pulse = .8f + .2f * std::sin(2.6f * t);
    // Shaking slows the turn: at a shake of .5 it makes 11 degrees a second, at 1 it stands still.
    spin += SpinDegreesPerSecond * (1.f - shake) * Time::Delta();
    // The least scale keeps the visual from shrinking to exactly zero.
    visual->SetLocalScale(baseScale * std::max(shown, .001f) * (1.f + .08f * highlight));
    visual->SetLocalPosition(basePosition + offset +
                             Axis::Up * (std::max(shown, .3f) * BobHeight * std::sin(1.4f * t)));
    visual->SetLocalRotation(Euler(.6f * wobble, wobble + spin, .5f * wobble));

    eggRenderer->overrides.Set(engine::Property::EmissionColor,
                               color * ((.55f + .9f * highlight + 2.2f * boost) * pulse * shown));
    glow->color = Lerp(color, Color::White, boost);
    glow->intensity = shown * pulse * (.7f + 1.4f * highlight + 4.f * boost);
}

Routine PrologueEgg::Rise(float seconds) {
    visual->SetActive(true);
    sparkles->Play();
    return Over(seconds, [this](float u) {
        shown = SmoothStep(u);
        // Climbs from .4 below the rest position and ends on it, replacing an offset set earlier
        // by SetWorldPosition.
        offset = Axis::Up * (-.4f * (1.f - shown));
    });
}

Routine PrologueEgg::Sink(float seconds) {
    co_await Over(seconds, [this, from = offset](float u) {
        shown = 1.f - SmoothStep(u);
        // Moves up by .8 from where the egg is now, while it shrinks.
        offset = from + Axis::Up * (.8f * SmoothStep(u));
    });
    HideNow();
}

void PrologueEgg::HideNow() {
    shown = 0.f;
    // Shrunk as well as hidden, so that nothing takes it for an egg on show.
    Apply();
    visual->SetActive(false);
}

}  // namespace game
