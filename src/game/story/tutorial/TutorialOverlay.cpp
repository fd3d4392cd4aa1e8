#include "game/story/tutorial/TutorialOverlay.h"

#include "game/skin/Skin.h"
#include "game/story/tutorial/TutorialStep.h"

namespace game {
namespace {

using engine::Align, engine::Anchor, engine::UiRect;

constexpr int SortingOrder = 600;
constexpr float CardTop = 22.f, FrameGap = 14.f;
/// How far the frame's dark edge, which sets it off from bright ground, reaches beyond its gold.
constexpr float FrameShade = 8.f;

/// The largest that is shown.
const UiRect* FindTarget(std::string_view name) {
    const Entity* hud = name.empty() ? nullptr : World::Current().Find("HUD_Canvas");
    if (!hud) return nullptr;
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
    frame = canvas.AddPicture("Frame", engine::Sized(0, 0), Skin::Art("Hud/tutorial_frame"));
    card = Skin::AddWindow(canvas, "Card", {1180, 316});
    card.Area().Place({Anchor::Top, {0, -CardTop}, card.Area().Size()});
    titleText = card.AddLabel("Title", {Anchor::TopLeft, {48, -22}, {900, 60}}, "",
                              {.size = 44, .color = {1.f, .88f, .35f}, .align = Align::Left, .bold = true});
    bodyText = card.AddLabel("Body", engine::Inset({48, 102, 44, 82}), "",
                             {.size = 32, .align = Align::TopLeft, .minSize = 22});
    counterText = card.AddLabel("Counter", {Anchor::TopRight, {-48, -28}, {140, 44}}, "",
                                {.size = 28, .color = {.7f, .78f, .9f}, .align = Align::Right});
    nextButton = Skin::AddButton(card, "Next", {Anchor::BottomRight, {-44, 26}, {250, 74}}, "",
                                 [this] { advance = true; }, {Skin::Finish::Gold, 34});
    skipButton = Skin::AddButton(card, "Skip", {Anchor::BottomLeft, {44, 26}, {170, 64}}, "",
                                 [this] { skipped = true; }, {.size = 34});
}

void TutorialOverlay::OnLateFrame() {
    const TutorialStep& step = TutorialStep::All[index];
    titleText.Caption().SetText(step.title.Text());
    bodyText.Caption().SetText(step.body.Text());
    counterText.Caption().SetText(fmt::format("{} / {}", index + 1, TutorialStep::All.size()));
    nextButton.Caption().SetText(step.next.Text());
    skipButton.Caption().SetText(Loc::T("ข้าม", "Skip"));

    const UiRect* target = FindTarget(step.target);
    frame.SetShown(target != nullptr);
    card.Area().SetPosition({0, -CardTop});
    if (target) PointAt(*target);
}

void TutorialOverlay::PointAt(const UiRect& target) const {
    const Rect pixels = target.OnScreen();
    const Rect area{canvas.Area().FromScreen(pixels.min), canvas.Area().FromScreen(pixels.max)};
    const auto now = static_cast<float>(Time::Real());
    frame.Area().SetPosition(area.Center());
    frame.Area().SetSize(area.Size() * (1.f + .06f * std::sin(6.f * now)) + 2.f * (FrameGap + FrameShade));
    frame.Face().color = Color::White.WithAlpha(.55f + .45f * std::abs(std::sin(3.4f * now)));

    // At a large UI size the card would lie over the menu buttons.
    const Rect covered = card.Area().InParent();
    if (covered.Overlaps({area.min - FrameGap, area.max + FrameGap}) && area.min.y > covered.Center().y)
        card.Area().SetPosition({0, area.min.y - canvas.Area().Local().max.y - 3.f * FrameGap});
}

}  // namespace game
