/*
 * Follows the tamer's target each frame, fading the frame in for a living one and out when there
 * is none or it has died. While it fades out, the texts and the bar keep the last target's values.
 * The bar slides for one target's HP and snaps when another is chosen.
 */
#include "game/ui/hud/status/TargetFrameView.h"

#include "game/field/combat/Combatant.h"
#include "game/field/combat/TamerCombat.h"
#include "game/ui/hud/HudMotion.h"
#include "game/ui/hud/HudTheme.h"

namespace game {
namespace {

constexpr float FadeRate = 6.f;

}  // namespace

TIRVAST_COMPONENT(TargetFrameView);

void TargetFrameView::Describe(Fields& fields) {
    fields.Required("tamer", tamer);
    fields.Required("group", group);
    fields.Required("elementDot", elementDot);
    fields.Required("nameText", nameText);
    fields.Required("levelText", levelText);
    fields.Required("hp", hp);
}

void TargetFrameView::OnFrame() {
    const Combatant* target = tamer->Target();
    const bool hidden = !target || target->IsDead();
    Ease(group->alpha, hidden ? 0.f : 1.f, FadeRate);
    if (hidden) return;

    // The id is kept while the frame is hidden, so choosing the same target again slides the bar
    // on from where it stood.
    if (std::exchange(shown, target->Id()) != target->Id()) hp->Snap();
    const std::string& name = target->displayName;
    nameText->SetText(target->faction == Faction::Wild ? Loc::T(name + " ป่า", "Wild " + name) : name);
    levelText->SetText(fmt::format("Lv {}", target->Level));
    elementDot->color = HudTheme::ElementColor(target->element);
    hp->Show(target->Hp01());
}

}  // namespace game
