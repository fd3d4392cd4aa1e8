/*
 * Replaces a drawn portrait with a head shot of the tamer, retaken when the look changes. OnStart
 * builds a masked picture, still hidden, beside the drawn one. OnFrame compares
 * TamerStage::LookKey with shownLook every .75 seconds and, on a change, wakes the stage for one
 * shot. Shoot copies the figure, aims with FrameHead, renders and swaps the pictures.
 */
#include "game/ui/figure/LivePortrait.h"

#include "base/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Masks.h"

namespace game {
namespace {

using engine::UiRect;

constexpr TamerStage::Setup Stage{.name = "TamerPortrait",
                                  .position = {40.f, -1100.f, 0.f},
                                  .pictureSize = {256, 256},
                                  .fieldOfView = 18.f,
                                  .nearPlane = .05f,
                                  .farPlane = 20.f,
                                  .lampRange = 6.f,
                                  .lamps = {{{{-.9f, 1.9f, 1.6f}, 2.2f, {1.f, .95f, .86f}},
                                             {{1.1f, 1.4f, 1.4f}, 1.1f, {.82f, .9f, 1.f}},
                                             {{0.f, 2.2f, -1.4f}, 1.2f, {1.f, .9f, .75f}}}}};
constexpr float Turn = -14.f;
constexpr double CheckSeconds = .75;
/// Shares of the figure's height: that of a usual head, and the least that is believed of a head bone.
constexpr float UsualHead = .37f, SmallestHead = .15f;
constexpr float LeastHeadMetres = .12f;
/// Of the drawn portrait, for a card without a back to shape the head shot.
constexpr float BacklessShare = .92f;

// The ending has to be lower case, since only the bone's name is lowered. The first match in the
// walk wins, and null means there is none.
const Entity* BoneEndingIn(Entity& figure, std::string_view ending) {
    const Entity* found = nullptr;
    figure.ForEachInTree([&](const Entity& bone) {
        if (!found && base::ToLower(bone.name).ends_with(ending)) found = &bone;
    });
    return found;
}

Vec3 BaseOfHead(Entity& figure, const engine::Bounds& bounds) {
    if (const Entity* neck = BoneEndingIn(figure, "neck")) return neck->Position();
    const Entity* head = BoneEndingIn(figure, "head");
    Vec3 base = head ? head->Position() : bounds.Center();
    const float height = bounds.Size().y;
    // A head bone too near the top is not believed: on a figure 2 high, one only .2 below the top
    // is under .15 * 2 = .3, so the base moves to .74 below the top. Its x and z stay.
    if (!head || bounds.max.y - base.y < SmallestHead * height) base.y = bounds.max.y - UsualHead * height;
    return base;
}

}  // namespace

TIRVAST_COMPONENT(LivePortrait);

void LivePortrait::Describe(Fields& fields) {
    fields.Shown("shownLook", shownLook);
}

void LivePortrait::OnStart() {
    drawn = Owner().Get<engine::UiImage>();
    BuildView();
}

void LivePortrait::BuildView() {
    Entity& card = *Owner().Parent();
    const UiRect& own = UiRect::Of(Owner());
    Entity* back = card.Child("PortraitBack");

    UiRect& view = UiRect::Create("LivePortrait", card);
    // Right after the drawn portrait among the siblings, so that it is drawn over it.
    view.Owner().SetSiblingIndex(Owner().SiblingIndex() + 1);
    view.SetAnchors(own.Anchors().min, own.Anchors().max);
    view.SetPivot(own.Pivot());
    view.SetPosition(back ? UiRect::Of(*back).Position() : own.Position());
    view.SetSize(back ? UiRect::Of(*back).Size() : own.Size() * BacklessShare);
    // The back's sprite shapes the head shot; without one it is cut square.
    const engine::UiImage* backImage = back ? back->Get<engine::UiImage>() : nullptr;
    auto& shape = view.Owner().Add<engine::UiImage>();
    shape.sprite = backImage ? backImage->sprite : nullptr;
    shape.takesPointer = false;
    view.Owner().Add<engine::Mask>();

    live = UiRect::Create("Face", view.Owner()).Owner().Add<engine::RawImage>();
    live->takesPointer = false;
    // Hidden until there is a shot; the drawn portrait shows meanwhile.
    live->SetEnabled(false);
}

void LivePortrait::OnFrame() {
    if (Time::Real() < nextCheck) return;
    nextCheck = Time::Real() + CheckSeconds;
    const std::string look = TamerStage::LookKey();
    if (look == shownLook || look.starts_with('-')) return;

    if (!stage) stage = TamerStage::Create(Stage);
    // Shoot calls Render itself, so the camera need not draw on its own while the stage is awake.
    stage->cam->SetEnabled(false);
    stage->Owner().SetActive(true);
    // A failed shot leaves shownLook alone, so the next check tries again.
    if (Shoot()) shownLook = look;
    stage->Owner().SetActive(false);
}

void LivePortrait::OnDestroy() {
    // Create is given no parent, so the stage has to be destroyed by hand. It is null until a look
    // first needs a shot.
    if (stage) stage->Owner().Destroy();
}

LivePortrait::Shot LivePortrait::FrameHead(Entity& figure, const engine::Bounds& bounds) {
    const Vec3 base = BaseOfHead(figure, bounds);
    const float head = std::max(bounds.max.y - base.y, LeastHeadMetres), seen = 1.15f * head;
    const Vec3 look = base + Axis::Up * (.45f * head - .07f * seen);
    // A head .30 high gets a view .345 high, from .15 + .1725 / tan(9 degrees), about 1.24 away.
    // The added half head measures that view at the front of the head and not at its middle.
    const float distance = head / 2 + seen / 2 / std::tan(engine::Radians(Stage.fieldOfView / 2));
    return {look + Vec3(0.f, .08f * head, distance), look};
}

bool LivePortrait::Shoot() {
    stage->holder->SetYaw(Turn);
    Entity* figure = stage->CopyTamer();
    const engine::Bounds bounds = stage->MeshBounds();
    // With nothing to frame, the card keeps the picture it had.
    if (bounds.Empty()) return false;

    const Shot shot = FrameHead(*figure, bounds);
    stage->cam->Owner().SetPosition(shot.eye);
    stage->cam->Owner().LookAt(shot.look);
    stage->cam->Render();

    // The target holds the finished render, so the picture remains while the stage is inactive.
    live->texture = stage->cam->target;
    live->SetEnabled(true);
    if (drawn) drawn->SetEnabled(false);
    return true;
}

}  // namespace game
