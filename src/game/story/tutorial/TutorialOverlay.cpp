/*
 * Draws the tutorial card and a pulsing frame round the HUD control that the current step names.
 * TutorialGuide sets the index, and the buttons set flags that it reads, so this class does not
 * move between steps itself. Each late frame the texts are set again, the target is looked up
 * afresh and the card returns to its usual place before PointAt may move it.
 */
#include "game/story/tutorial/TutorialOverlay.h"

#include "game/skin/Skin.h"
#include "game/story/tutorial/TutorialStep.h"

namespace game {
namespace {

using engine::Align, engine::Anchor, engine::Placement, engine::UiRect;

constexpr int SortingOrder = 600;
constexpr float CardTop = 22.f, FrameGap = 14.f, EdgeWidth = 8.f;
constexpr Color EdgeColor{1.f, .85f, .25f};

/// The largest that is shown.
const UiRect* FindTarget(std::string_view name) {
    const Entity* hud = name.empty() ? nullptr : World::Current().Find("HUD_Canvas");
    if (!hud) return nullptr;
    // No match yet counts as -1, so even a control of zero area beats it. Of equals, the first one
    // found stays.
    const auto area = [](const UiRect* rect) { return rect ? rect->Size().x * rect->Size().y : -1.f; };
    const UiRect* largest = nullptr;
    for (const UiRect* rect : hud->GetAllInChildren<UiRect>()) {
        if (rect->Owner().name == name && area(rect) > area(largest)) largest = rect;
    }
    return largest;
}

}  // namespace

void TutorialOverlay::OnCreate() {
    canvas = engine::Widget(Owner()).AddCanvas(SortingOrder, "TutorialGuideCanvas");
    frame = canvas.AddArea("Frame", engine::Sized(0, 0));
    // The edges start without a size, because PointAt places them each frame that there is a
    // target.
    for (int side = 0; side < std::ssize(edges); ++side)
        edges[side] =
            frame.AddPicture(fmt::format("Edge{}", side), engine::Sized(0, 0), Skin::Art("Hud/tutorial_edge"));
    card = Skin::AddWindow(canvas, "Card", {1180, 300});
    card.Area().Place({Anchor::Top, {0, -CardTop}, card.Area().Size()});
    titleText = card.AddLabel("Title", engine::Inset({28, 68, 150, 20}), "",
                              {.size = 44, .color = {1.f, .88f, .35f}, .align = Align::TopLeft, .bold = true});
    bodyText = card.AddLabel("Body", engine::Inset({28, 104, 28, 74}), "",
                             {.size = 32, .align = Align::TopLeft, .minSize = 22});
    counterText = card.AddLabel("Counter", {Anchor::TopRight, {-24, -20}, {140, 44}}, "",
                                {.size = 28, .color = {.7f, .78f, .9f}, .align = Align::Right});
    nextButton = Skin::AddButton(card, "Next", {Anchor::BottomRight, {-24, 18}, {250, 74}}, "",
                                 [this] { advance = true; }, {Skin::Finish::Gold, 34});
    skipButton = Skin::AddButton(card, "Skip", {Anchor::BottomLeft, {24, 18}, {170, 62}}, "",
                                 [this] { skipped = true; }, {.size = 34});
}

void TutorialOverlay::OnLateFrame() {
    const TutorialStep& step = TutorialStep::All[index];
    // Setting the words each frame lets a change of language show at once, without a subscription.
    titleText.Caption().SetText(step.title.Text());
    bodyText.Caption().SetText(step.body.Text());
    counterText.Caption().SetText(fmt::format("{} / {}", index + 1, TutorialStep::All.size()));
    nextButton.Caption().SetText(step.next.Text());
    skipButton.Caption().SetText(Loc::T("ข้าม", "Skip"));

    const UiRect* target = FindTarget(step.target);
    frame.SetShown(target != nullptr);
    // The overlap test in PointAt must see the card at its usual place. If it kept last frame's
    // lowered position, the test would fail and the card would jump back and forth.
    card.Area().SetPosition({0, -CardTop});
    if (target) PointAt(*target);
}

void TutorialOverlay::PointAt(const UiRect& target) const {
    const Rect pixels = target.OnScreen();
    // The control may belong to another canvas, so its corners go through screen pixels into this
    // canvas's own units.
    const Rect area{canvas.Area().FromScreen(pixels.min), canvas.Area().FromScreen(pixels.max)};
    const auto now = static_cast<float>(Time::Real());
    // Half the control's size, swelling and shrinking by 6 percent, plus a fixed gap. For a
    // control 100 wide that is 61 to 67 on each side of its centre.
    const Vec2 half = area.Size() * (.5f * (1.f + .06f * std::sin(6.f * now))) + FrameGap;
    frame.Area().SetPosition(area.Center());
    frame.Area().SetSize(2.f * half);
    // Top, bottom, left and right, each lying just inside the frame's box.
    const Placement sides[] = {{Anchor::Center, {0, half.y - EdgeWidth / 2}, {2 * half.x, EdgeWidth}},
                               {Anchor::Center, {0, EdgeWidth / 2 - half.y}, {2 * half.x, EdgeWidth}},
                               {Anchor::Center, {EdgeWidth / 2 - half.x, 0}, {EdgeWidth, 2 * half.y}},
                               {Anchor::Center, {half.x - EdgeWidth / 2, 0}, {EdgeWidth, 2 * half.y}}};
    // The alpha runs between .55 and 1, so the frame dims but does not vanish.
    const Color color = EdgeColor.WithAlpha(.55f + .45f * std::abs(std::sin(3.4f * now)));
    for (int side = 0; side < std::ssize(edges); ++side) {
        edges[side].Area().Place(sides[side]);
        edges[side].Face().color = color;
    }

    // At a large UI size the card would lie over the menu buttons.
    const Rect covered = card.Area().InParent();
    // The card moves down if it touches the framed control and the control's lower edge is above
    // the card's middle. A control that reaches further down leaves the card where it is.
    if (covered.Overlaps({area.min - FrameGap, area.max + FrameGap}) && area.min.y > covered.Center().y)
        card.Area().SetPosition({0, area.min.y - canvas.Area().Local().max.y - 3.f * FrameGap});
}

}  // namespace game
