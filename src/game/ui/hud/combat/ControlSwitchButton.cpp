/*
 * A click toggles who is controlled, and each frame redraws the button from the switcher and the
 * party. The icon and the label name the side a press leads to, while the glow tells that the
 * partner is controlled now.
 */
#include "game/ui/hud/combat/ControlSwitchButton.h"

#include "game/field/combat/Combatant.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/field/party/PartyFieldController.h"
#include "game/ui/hud/HudMotion.h"

namespace game {
namespace {

constexpr float Pulse = 3.f, FadedAlpha = .4f;

}  // namespace

TIRVAST_COMPONENT(ControlSwitchButton);

void ControlSwitchButton::Describe(Fields& fields) {
    fields.Required("switcher", switcher);
    fields.Required("party", party);
    fields.Required("button", button);
    fields.Required("icon", icon);
    fields.Required("glow", glow);
    fields.Required("label", label);
    fields.Required("tamerIcon", tamerIcon);
    fields.Required("partnerIcons", partnerIcons);
}

void ControlSwitchButton::OnCreate() {
    clicked = button->Clicked.Subscribe([this] { switcher->Toggle(); });
}

void ControlSwitchButton::OnFrame() {
    const bool partnerNow = switcher->IsPartner();
    const Entity* body = party->ActiveBody();
    // With no partner out, None picks the icon for the rest.
    const auto& sprite =
        partnerNow ? tamerIcon : partnerIcons.For(body ? body->Get<Combatant>()->element : Element::None);
    // A null sprite leaves the last icon in place.
    if (sprite) icon->sprite = sprite;
    // Fades only when the partner cannot be controlled; the way back to the tamer is at full
    // strength. A click on the faded button still reaches the switcher.
    icon->color = Color::White.WithAlpha(partnerNow || switcher->CanControlPartner() ? 1.f : FadedAlpha);
    label->SetText(partnerNow ? Loc::T("คุมเทมเมอร์", "Control Tamer") : Loc::T("คุมคู่หู", "Control partner"));
    glow->SetShown(partnerNow);
    // Sets the alpha alone, which leaves the glow's own colour as it is.
    glow->color.a = GlowAlpha(Pulse);
}

}  // namespace game
