/*
 * Shows a skill's cooldown, lock and affordability on one round button. The three setters touch
 * separate properties, so they can be called in any order.
 */
#include "game/ui/hud/combat/SkillView.h"

#include "base/NumberFormat.h"

namespace game {
namespace {

constexpr Color LockedTint{.86f, .82f, .74f};
constexpr float FadedAlpha = .45f, ShortestCooldown = .01f;

}  // namespace

TIRVAST_COMPONENT(SkillView);

void SkillView::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("face", face);
    fields.Required("icon", icon);
    fields.Required("cooldown", cooldown);
    fields.Required("cooldownText", cooldownText);
    fields.Required("nameText", nameText);
    fields.Required("lockIcon", lockIcon);
}

void SkillView::SetCooldown(float remaining, float total) const {
    const bool cooling = remaining > 0.f;
    cooldown->SetShown(cooling);
    cooldownText->SetShown(cooling);
    if (!cooling) return;
    // The lower bound keeps a total of 0 from dividing by zero. With 3 of 12 seconds left the fill
    // is .25.
    cooldown->fillAmount = Clamp01(remaining / std::max(total, ShortestCooldown));
    // Tenths appear only in the last second.
    cooldownText->SetText(base::Fixed(remaining, remaining >= 1.f ? 0 : 1));
}

void SkillView::SetLocked(bool locked) const {
    lockIcon->SetShown(locked);
    icon->SetShown(!locked);
    face->color = locked ? LockedTint : Color::White;
}

void SkillView::SetAffordable(bool affordable) const {
    // Only the alpha changes, so the icon keeps whatever tint it has.
    icon->color.a = affordable ? 1.f : FadedAlpha;
}

}  // namespace game
