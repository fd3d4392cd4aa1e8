/*
 * Builds the overlay once, hidden, and then docks its fight controls beside parts of the field's
 * HUD. Show looks those parts up, and Refresh repeats the docking and copies the partner's stamina
 * into the bar in every frame. The button's handler uses the partner from the latest Refresh.
 * Banner and fade run as routines of their own and don't depend on a fight.
 */
#include "game/boss/fight/BossHud.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/boss/fight/PartnerBossControl.h"
#include "game/field/combat/Combatant.h"
#include "game/skin/Skin.h"

namespace game {
namespace {

using engine::Anchor, engine::Inset, engine::Margins, engine::UiRect, engine::Widget;

constexpr int SortingOrder = 260;
constexpr float DodgeSize = 124.f, DodgeGap = 22.f, StaminaGap = 14.f;
constexpr float LowStamina = .28f;
constexpr Color Rested{.35f, .9f, .4f}, Winded{.95f, .75f, .2f}, Refused{1.f, .25f, .2f};
constexpr float BannerFadeSeconds = .6f, BannerSwellSeconds = 3.f, BannerSwell = .06f;
constexpr engine::Outline Edge{{0.f, 0.f, 0.f, .9f}, 2.f};

}  // namespace

void BossHud::OnCreate() {
    const Widget canvas = Widget(Owner()).AddCanvas(SortingOrder);

    staminaGroup = canvas.AddArea("Stamina", {Anchor::Bottom, {0.f, 190.f}, {420.f, 24.f}});
    staminaLabel =
        staminaGroup.AddLabel("Label", {Anchor::BottomLeft, {6.f, 24.f}, {300.f, 34.f}}, {},
                              {.size = 24.f, .color = {.8f, 1.f, .8f}, .align = engine::Align::Left, .outline = Edge});
    staminaFill = staminaGroup.AddPicture("StaBack", {}, Skin::Art("Skin/bar_frame"))
                      .AddPicture("StaFill", Inset(Margins::All(4.f)), Skin::Art("Skin/bar_fill"));

    dodgeButton = canvas.AddPicture("Dodge", {Anchor::BottomLeft, {540.f, 470.f}, Vec2(DodgeSize), {}, Vec2(.5f)},
                                    Skin::Art("Skin/round_blue"));
    // Can be pressed while no partner is bound, hence the check.
    dodgeButton.AsButton([this] {
        if (control) control->TryDodge();
    });
    dodgeLabel = dodgeButton.AddLabel("Label", Inset(Margins::All(12.f)), {},
                                      {.size = 40.f, .minSize = 24.f, .wrap = false, .outline = Edge});

    banner =
        canvas.AddLabel("Banner", {Anchor::StretchMiddle, {0.f, 120.f}, {0.f, 200.f}, {380.f, 0.f, 380.f, 0.f}}, {},
                        {.size = 110.f, .bold = true, .minSize = 36.f, .wrap = false, .outline = {Edge.color, 5.f}});
    banner->Owner().Add<engine::CanvasGroup>();

    fade = canvas.AddDim("Fade", 0.f);
    // The dim stays in place at zero alpha, so it must not take presses meant for what lies under
    // it.
    fade->takesPointer = false;

    leaveButton = Skin::AddButton(canvas, "LeaveDungeon", {Anchor::TopRight, {-24.f, -520.f}, {290.f, 66.f}}, "",
                                  askLeave, {.size = 30.f});

    // Nothing of the fight shows until Show is called with true.
    Show(false);
    ApplyTexts();
    // Reports only later changes of language, so the texts are also applied once directly above.
    languageChanged = Loc::Changed.Subscribe([this] { ApplyTexts(); });
}

void BossHud::ApplyTexts() const {
    staminaLabel.Caption().SetText(Loc::T("พลังกาย", "Stamina"));
    dodgeLabel.Caption().SetText(Loc::T("หลบ", "Dodge"));
    leaveButton.Caption().SetText(Loc::T("ออกจากดันเจี้ยน", "Leave dungeon"));
}

void BossHud::Show(bool on) {
    staminaGroup.SetShown(on);
    dodgeButton.SetShown(on);
    if (!on) return;
    // Looked up anew each time the controls are shown. Either may be missing, and Layout then
    // leaves that control where it was.
    controlSwitch = World::Current().Find("ControlSwitch");
    quickItemBar = World::Current().Find("QuickItemBar");
    Layout();
}

void BossHud::Layout() const {
    // Sizes and gaps are in canvas units but the docking is done on screen, so they are multiplied
    // by the canvas's scale.
    const float scale = dodgeButton.Owner().Parent()->WorldScale().x;
    if (controlSwitch) {
        const Rect beside = UiRect::Of(*controlSwitch).OnScreen();
        // The button's pivot is its centre, so half its size is added to the gap. At a scale of 1,
        // a switch ending at x = 300 puts the centre at 384.
        dodgeButton.Area().SetScreenPosition({beside.max.x + (DodgeGap + DodgeSize / 2.f) * scale, beside.Center().y});
    }
    if (quickItemBar) {
        const Rect below = UiRect::Of(*quickItemBar).OnScreen();
        staminaGroup.Area().SetScreenPosition({below.Center().x, below.max.y + StaminaGap * scale});
    }
}

void BossHud::Refresh(PartnerBossControl* bound) {
    control = bound;
    // Repeated in every frame, so the controls keep up when their neighbours move or the screen
    // changes.
    Layout();
    // With no partner the bar keeps its last fill and colour.
    if (!control) return;
    // The countdown for a rescue takes the bar's place.
    staminaGroup.SetShown(dodgeButton.Shown() && !control->Owner().Get<Combatant>()->IsExhausted);
    const float share = control->Stamina / PartnerBossControl::MaxStamina;
    staminaFill->fillAmount = share;
    // The flash for a refused dodge outranks the level. Otherwise a share of .2 shows as winded,
    // and exactly .28 as rested.
    staminaFill->color = Time::Now() < control->EmptyFlashUntil ? Refused : share < LowStamina ? Winded : Rested;
}

void BossHud::Banner(std::string_view text, const BannerStyle& style) {
    banner->SetText(text);
    banner->color = style.color;
    bannerShowing = Run(ShowBanner(style));
}

// Takes the style by value, as the routine outlives the call that started it.
Routine BossHud::ShowBanner(BannerStyle style) {
    co_await OverReal(style.seconds, [&](float u) {
        // Works from the time left, so the end looks the same for banners of any length. One of 2
        // seconds starts at a scale of 1.02, reaches 1.06, and fades during its last .6 seconds.
        const float left = style.seconds * (1.f - u);
        banner->Owner().Get<engine::CanvasGroup>()->alpha = Clamp01(left / BannerFadeSeconds);
        banner->Owner().SetLocalScale(1.f + BannerSwell * (1.f - Clamp01(left / BannerSwellSeconds)));
    });
    banner->SetText({});
}

Routine BossHud::Fade(float to, float seconds) {
    // Starts from the present alpha, so a new fade goes on from wherever the last one left it.
    const float from = fade->color.a;
    co_await OverReal(seconds, [&](float u) { fade->color.a = Lerp(from, to, u); });
}

}  // namespace game
