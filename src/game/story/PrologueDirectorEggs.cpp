/*
 * Covers the part of the prologue in which the player picks an egg and it hatches. Choose loops
 * between an overview with name tags and a close look at one egg until the player confirms. Tags
 * and eggs share one index, which ties the UI's answer to the egg list. Hatch then brings the egg
 * forward, swaps it for the new partner under a flash and leaves that partner standing still for
 * the farewell.
 */
#include "game/story/PrologueDirector.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "game/field/combat/CompanionCombatAI.h"
#include "game/field/movement/CompanionFollower.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/SceneTextLocalizer.h"
#include "game/story/staging/StoryChimes.h"

namespace game {
namespace {

constexpr bool Guardian = true;
constexpr float TagHeight = .95f;
constexpr float EggRadius = .5f, EggSlackPixels = 24.f;
/// A smaller egg is still hidden, or has only begun to rise.
constexpr float LeastPressableScale = .05f;
constexpr Vec3 HatchSpot{0.f, 1.45f, 2.5f};

// A touch that begins in this frame comes first; the mouse counts only when there is none.
std::optional<Vec2> PressedAt() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Began) return touch.position;
    }
    const engine::MouseState& mouse = engine::Input::Mouse();
    return mouse.left.pressed ? std::optional(mouse.position) : std::nullopt;
}

PartyFieldController& Party() {
    return *World::Current().Find<PartyFieldController>();
}

}  // namespace

// The eggs overlap as they rise: before ui->Dur adjusts the pauses, five eggs start at 0, .35, .7,
// 1.05 and 1.4 seconds. The routine does not wait for the last one to be up.
Routine PrologueDirector::RaiseEggs() {
    PlayChime(Chime::Rise, .7f);
    for (const Ref<PrologueEgg>& egg : eggs) {
        Run(egg->Rise(1.2f));
        co_await Pause(.35f);
    }
}

Routine PrologueDirector::Choose(Ref<PrologueEgg>* chosen) {
    CamGo(EggOverview(), 1.8f);
    co_await Pause(.6f);
    co_await Say({Guardian, PrologueScript::ChooseLine()});
    ui->HideDialogue();
    // Tags are added once and in the order of the eggs, because PlaceTags and the answer of
    // PollTag rely on equal indices.
    for (const PrologueEgg* egg : eggs) ui->AddTag(SceneTextLocalizer::Translate(egg->displayName), egg->color);

    for (bool yes = false; !yes;) {
        ui->ShowHint(PrologueScript::ChooseHint());
        ui->ShowTags(true);
        CamGo(EggOverview(), 1.f);
        std::optional<int> tapped;
        // A tag pressed in the same frame as an egg wins.
        co_await Until([&] { return (tapped = ui->PollTag().or_else([this] { return PollEggTap(); })).has_value(); });
        ui->ShowTags(false);
        ui->ShowHint("");
        // Each round overwrites the chosen egg, and the one that was confirmed last stands. A
        // refusal leads back to the overview.
        co_await Inspect(*chosen = eggs[*tapped], &yes);
    }
}

void PrologueDirector::OnLateFrame() {
    // The UI is absent until Story has created it, while this runs from the start.
    if (ui && ui->TagsVisible()) PlaceTags();
}

void PrologueDirector::PlaceTags() {
    const engine::Camera& view = *engine::Camera::Main();
    for (int i = 0; i < std::ssize(eggs); ++i) {
        const Vec3 tag = view.WorldToScreen(eggs[i]->CenterPoint() + Axis::Up * TagHeight);
        ui->PlaceTag(i, tag, tag.z > .5f);
    }
}

// The egg whose shell was pressed, the nearest on the screen where they lie close.
std::optional<int> PrologueDirector::PollEggTap() const {
    const engine::Camera& view = *engine::Camera::Main();
    const std::optional<Vec2> press = PressedAt();
    if (!press) return std::nullopt;
    std::optional<int> pressed;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < std::ssize(eggs); ++i) {
        const Vec3 center = eggs[i]->CenterPoint(), shell = view.WorldToScreen(center);
        if (shell.z <= .3f || eggs[i]->Visual().LocalScale().x < LeastPressableScale) continue;
        // The shell's size on the screen comes from projecting a point beside its centre, so it
        // follows distance and zoom. With the centre at x = 400 and that point at 460, the radius
        // is 60 + 24 = 84 pixels: a press 80 away counts, one 90 away does not.
        const float radius =
            std::abs(view.WorldToScreen(center + view.Owner().Right() * EggRadius).x - shell.x) + EggSlackPixels;
        if (const float miss = glm::distance(*press, Vec2(shell)); miss <= radius && miss < nearest) {
            nearest = miss;
            pressed = i;
        }
    }
    return pressed;
}

Routine PrologueDirector::Inspect(Ref<PrologueEgg> egg, bool* yes) {
    constexpr auto Translate = SceneTextLocalizer::Translate;
    const Vec3 center = egg->CenterPoint();
    egg->highlight = 1.f;
    // The camera shifts sideways toward x = 0, by at most .4: an egg at x = 5 gives -.3, one at x
    // = 10 gives -.4 instead of -.6.
    CamGo({center + Vec3(std::clamp(-.06f * center.x, -.4f, .4f), .55f, -3.4f), center + Vec3(0.f, .1f, 0.f), 38.f},
          1.f);
    co_await camera->Arrived();
    co_await ui->Confirm(
        {
            .title = Loc::T(egg->displayName + "  ·  ธาตุ" + egg->elementName,
                            Translate(egg->displayName) + "  ·  " + Translate(egg->elementName)),
            .body = Translate(egg->blurb),
            .yes = Loc::T("เลือกไข่ฟองนี้", "Choose this egg"),
            .no = Loc::T("ดูฟองอื่น", "See another"),
        },
        yes);
    egg->highlight = 0.f;
}

Routine PrologueDirector::Hatch(Ref<PrologueEgg> egg) {
    guardian->SetGesture(GuardianGesture::Welcome);
    for (PrologueEgg* other : eggs) {
        if (other != egg) Run(other->Sink(1.1f));
    }
    co_await Pause(1.2f);
    // Both points are taken before the egg moves, so the path stays fixed while the egg travels
    // along it.
    const Vec3 from = egg->CenterPoint(), spot = wakePoint->Position() + HatchSpot;
    CamGo({spot + Vec3(3.3f, .2f, -1.6f), spot + Vec3(-.3f, -.6f, 0.f), 40.f}, 2.f);
    PlayChime(Chime::Rise, .8f);
    co_await Over(2.f, [&](float u) { egg->SetWorldPosition(Lerp(from, spot, SmoothStep(u))); });

    guardian->SetGesture(GuardianGesture::Present);
    guardian->Flourish();
    co_await Say({Guardian, PrologueScript::HatchLine()});
    ui->HideDialogue();
    PlayChime(Chime::Rise, 1.f);
    // Both values build up late and reach 1 together. Halfway, shake is .15 + .85 * .25 = .36 and
    // boost only .125.
    co_await Over(3.2f, [&](float u) {
        egg->shake = .15f + .85f * u * u;
        egg->boost = u * u * u;
    });
    // The egg disappears and the partner appears within the flash, which covers the swap.
    // AddMember has to come before PlacePartner, which uses the party's active body without a
    // check.
    co_await ui->Flash(.35f, 1.6f, [&] {
        egg->HideNow();
        hatchBurst->Owner().SetPosition(spot);
        hatchBurst->Play();
        Party().AddMember(egg->memberId);
        PlacePartner();
        PlayChime(Chime::Burst, 1.f);
    });
    CamGo({Wakes(3.2f, 1.5f, -.4f), Wakes(.3f, .1f, 2.4f), 44.f}, 1.8f);
    co_await Pause(1.4f);
}

// The newborn stays where it hatched, in the picture, until the story ends.
void PrologueDirector::PlacePartner() {
    Entity& body = *Party().ActiveBody();
    const Vec3 below = tamer->Position() + Flat(HatchSpot);
    // The combat AI and the follower are suspended before the warp, so that they do not lead the
    // partner away from its spot. Releasing takeOver at the end of Story ends this.
    takeOver->Suspend(body.Get<CompanionCombatAI>());
    takeOver->Suspend(body.Get<CompanionFollower>());
    body.Get<engine::NavAgent>()->Warp(engine::Navigation::Sample(below, 4.f).value_or(below));
    // Faces back toward the tamer, turned a little to the side of positive x.
    body.SetYaw(engine::YawOf({.6f, 0.f, -1.f}));
}

// Centres on the middle entry of the list, index 2 of five, and needs at least one egg.
StoryCamera::Shot PrologueDirector::EggOverview() const {
    const Vec3 middle = eggs[eggs.size() / 2]->CenterPoint();
    return {{0.f, middle.y + 3.4f, middle.z - 13.5f}, middle + Vec3(0.f, -1.f, .5f), 52.f};
}

}  // namespace game
