/*
 * Shows the state of the tamer's capture on a skill view. The click and the key share one handler,
 * and each frame reads the cooldown, the SP and the nearest fitting target anew to set the icon,
 * the name and the glow.
 */
#include "game/ui/hud/combat/CaptureButtonView.h"

#include "game/field/combat/Combatant.h"
#include "game/field/combat/SpPool.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/wild/Capturable.h"
#include "game/presentation/effects/capture/CaptureRunes.h"
#include "game/ui/hud/HudMotion.h"

namespace game {
namespace {

constexpr Color Glow{.55f, 1.f, .75f};
constexpr float Pulse = 4.f, RuneScale = 1.04f;

}  // namespace

TIRVAST_COMPONENT(CaptureButtonView);

void CaptureButtonView::Describe(Fields& fields) {
    fields.Required("tamer", tamer);
    fields.Required("view", view);
    fields.Required("glow", glow);
}

void CaptureButtonView::OnCreate() {
    // Kept before a rune can replace it, so that ShowRuneFor can put it back.
    defaultIcon = view->icon->sprite;
    clicked = view->button->Clicked.Subscribe([this] { Use(); });
}

// Checks nothing itself. The key comes here even while the button is not interactable, so refusing
// is left to the tamer.
void CaptureButtonView::Use() const {
    tamer->UseCapture();
}

void CaptureButtonView::OnFrame() {
    const float remaining = tamer->CaptureCooldownRemaining();
    const bool enough = tamer->Pool().Has(TamerCombat::CaptureSpCost()), capturing = tamer->IsCapturing();
    const Capturable* target = capturing ? nullptr : tamer->FindCaptureTarget();
    // During a capture no target is sought, and the icon stays as it was instead of falling back
    // to the default.
    if (!capturing) ShowRuneFor(target);

    view->SetCooldown(remaining, TamerCombat::CaptureCooldownSeconds);
    view->SetAffordable(enough);
    view->nameText->SetText(capturing ? Loc::T("กำลังจับ", "Capturing")
                            : enough  ? Loc::T("จับ", "Capture")
                                      : SkillView::NoSp());
    view->button->interactable = remaining <= 0.f && !capturing;
    // The target is null during a capture, so the glow goes out then as well.
    glow->SetShown(enough && remaining <= 0.f && target);
    glow->color = Glow.WithAlpha(GlowAlpha(Pulse));
}

void CaptureButtonView::ShowRuneFor(const Capturable* target) {
    const auto id = target ? std::optional(target->Id()) : std::nullopt;
    // Compares ids, so the sprite and scale are set only when the target changes, not in every
    // frame.
    if (std::exchange(shownFor, id) == id) return;
    const auto rune = target ? CaptureRunes::For(target->Owner().Get<Combatant>()->element) : nullptr;
    // An element without a rune keeps the default icon at its normal scale.
    view->icon->sprite = rune ? rune : defaultIcon;
    view->icon->Owner().SetLocalScale(Vec3(rune ? RuneScale : 1.f));
}

}  // namespace game
