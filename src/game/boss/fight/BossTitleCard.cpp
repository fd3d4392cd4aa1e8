/*
 * Lays out the cinema bars, the title block and the skip hint, and sets their look for a given
 * moment. The constructor builds everything once, and ShowAt derives heights, alphas and scale
 * from the time alone. It keeps no state between calls, so uneven frames or skipped moments don't
 * matter.
 */
#include "game/boss/fight/BossTitleCard.h"

#include "engine/ui/canvas/Canvas.h"

namespace game {
namespace {

using engine::Anchor, engine::LabelLook, engine::Widget;

constexpr int SortingOrder = 400;
constexpr float BarHeight = 130.f, HintAlpha = .85f, TitleOversize = .08f;
constexpr engine::Outline Edge{{0.f, 0.f, 0.f, .7f}, 2.f};

/// A stretch of the cut-scene.
struct Span {
    float start, seconds;

    // Zero before the stretch and one after it. TitleIn, for instance, gives .5 at 2.525 seconds.
    float At(float t) const { return Clamp01((t - start) / seconds); }
};

// These times count from the start of the cut-scene and must fit its length. The bars are gone at
// 4.9, just after the title at 4.8.
constexpr Span BarsIn{0.f, .5f}, BarsOut{4.5f, .4f};
constexpr Span TitleIn{2.35f, .35f}, TitleSettles{2.35f, .6f}, TitleOut{4.35f, .45f};
constexpr Span HintIn{.8f, .3f};

Widget AddBlock(const Widget& parent, std::string name, const engine::Placement& placement, Color color) {
    const Widget block = parent.AddPicture(std::move(name), placement, nullptr);
    block.Face().color = color;
    return block;
}

void AddLine(const Widget& title, std::string_view text, float height, LabelLook look) {
    look.align = engine::Align::Left;
    look.wrap = false;
    title.AddLabel("Text", {Anchor::BottomLeft, {0.f, height}, {1100.f, 1.4f * look.size}}, text, look);
}

}  // namespace

BossTitleCard::BossTitleCard(Entity& parent, const Texts& texts)
    : canvas(Widget(parent).AddCanvas(SortingOrder, "CutsceneUi")),
      barTop(AddBlock(canvas, "BarTop", {Anchor::StretchTop}, Color::Black)),
      barBottom(AddBlock(canvas, "BarBottom", {Anchor::StretchBottom}, Color::Black)) {
    const Color tint = texts.tint;
    const Widget title = canvas.AddArea("Title", {Anchor::BottomLeft, {120.f, 175.f}, {1100.f, 260.f}});
    AddLine(title, texts.subtitle, 186.f, {.size = 40.f, .color = Lerp(tint, Color::White, .55f), .outline = Edge});
    // Multiplying by the tint gives a dark outline that still matches the boss's colour.
    AddLine(title, texts.title, 60.f,
            {.size = 108.f,
             .color = {1.f, .9f, .62f},
             .outline = {tint * Color{.4f, .3f, .5f, .95f}, 4.f},
             .shadow = {{0.f, 0.f, 0.f, .5f}, {0.f, -8.f}}});
    AddLine(title, texts.level, 0.f, {.size = 36.f, .color = {1.f, .55f, .45f}, .outline = Edge});
    AddBlock(title, "Line", {Anchor::BottomLeft, {0.f, 50.f}, {640.f, 4.f}}, tint.WithAlpha(.9f));
    // One group fades all the lines and the rule together.
    titleGroup = title.Owner().Add<engine::CanvasGroup>();

    const Widget hint = canvas.AddLabel("Skip", {Anchor::BottomRight, {-40.f, 28.f}, {520.f, 60.f}},
                                        Loc::T("แตะหรือกดปุ่มใดก็ได้เพื่อข้าม", "Tap or press any key to skip"),
                                        {.size = 28.f, .color = {.85f, .85f, .9f}, .align = engine::Align::Right});
    skipGroup = hint.Owner().Add<engine::CanvasGroup>();
}

void BossTitleCard::ShowAt(float t) const {
    // Opening and closing are multiplied, so one formula covers both. At .25 seconds the bars
    // stand at 65, half their height.
    for (const Widget& bar : {barTop, barBottom})
        bar.Area().SetHeight(BarHeight * SmoothStep(BarsIn.At(t)) * (1.f - SmoothStep(BarsOut.At(t))));
    titleGroup->alpha = TitleIn.At(t) * (1.f - TitleOut.At(t));
    // The title shrinks from 1.08 to its true size, and goes on settling for .25 seconds after it
    // is fully visible.
    titleGroup->Owner().SetLocalScale(1.f + TitleOversize * (1.f - TitleSettles.At(t)));
    skipGroup->alpha = HintAlpha * HintIn.At(t);
}

}  // namespace game
