/*
 * Draws one quick slot and sorts its presses into taps and long presses. A press starts a clock,
 * OnFrame raises LongPressed once the clock reaches half a second, and the click that follows is
 * then swallowed. The look is separate from this: Assign sets the id and icon, while Show
 * refreshes count, usability and the rescue alarm and has to be called every frame for the alarm
 * to pulse.
 */
#include "game/ui/hud/items/QuickSlot.h"

#include "base/NumberFormat.h"
#include "game/field/combat/ExhaustionGuard.h"
#include "game/field/items/ItemUseService.h"
#include "game/ui/hud/HudMotion.h"
#include "game/ui/hud/HudTheme.h"
#include "game/ui/hud/items/QuickItemBar.h"

namespace game {
namespace {

constexpr double HoldSeconds = .5;
constexpr float UnusableAlpha = .55f, AlarmRate = 6.f, AlarmSwell = .08f;
constexpr Color Alarm = HudTheme::Hex(0xE2604F);

}  // namespace

TIRVAST_COMPONENT(QuickSlot);

void QuickSlot::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("face", face);
    fields.Required("icon", icon);
    fields.Required("countText", countText);
    fields.Required("rescueText", rescueText);
    fields.Shown("itemId", itemId);
}

void QuickSlot::OnCreate() {
    clicked = button->Clicked.Subscribe([this] {
        if (!heldLong) Tapped.Raise();
    });
}

void QuickSlot::OnPointerDown(const engine::PointerEvent&) {
    downAt = Time::Real();
    // Cleared on the next press and not on release, as the click handler still has to read it.
    heldLong = false;
}

void QuickSlot::OnFrame() {
    if (!downAt || Time::Real() - *downAt < HoldSeconds) return;
    // Stopping the clock makes a long press fire once, however long the finger stays down.
    downAt.reset();
    heldLong = true;
    LongPressed.Raise();
}

void QuickSlot::Assign(std::string id) {
    itemId = std::move(id);
    icon->sprite = QuickItemBar::IconOf(itemId);
    icon->SetShown(icon->sprite != nullptr);
}

void QuickSlot::Show(const ItemUseService& items) const {
    const bool empty = itemId.empty(), usable = !empty && items.CanUse(itemId);
    const ExhaustionGuard* guard = items.ActiveGuard();
    // The alarm needs the right item as well as an exhausted guard, so other slots stay calm.
    const bool rescue = itemId == "bond_tonic" && guard && guard->IsExhausted();

    countText->SetText(empty ? "+" : std::to_string(ItemUseService::Count(itemId)));
    rescueText->SetShown(rescue);
    if (rescue) rescueText->SetText(Loc::T("ช่วย ", "Help ") + base::Fixed(guard->TimeLeft(), 1));
    icon->color = rescue ? HudTheme::TextLight : Color::White.WithAlpha(usable ? 1.f : UnusableAlpha);
    // An empty slot must stay clickable, for a tap on it is a way to fill it.
    button->interactable = empty || usable;

    const float pulse = rescue ? std::abs(RealSwing(AlarmRate)) : 0.f;
    face->color = rescue ? Lerp(HudTheme::HpLow, Alarm, pulse) : Color::White;
    // Written on every call, so the slot returns to its normal size when the alarm ends.
    Owner().SetLocalScale(Vec3(1.f + AlarmSwell * pulse));
}

}  // namespace game
