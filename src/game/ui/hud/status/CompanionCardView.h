#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/ui/hud/ElementIconSet.h"
#include "game/ui/hud/status/Gauge.h"

namespace game {

class MonsterForms;
class PartyFieldController;

/// The card of the partner that is out.
class CompanionCardView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void ShowPartner(const Entity& body, int slot);
    void ShowEnergy(MonsterForms& forms) const;
    void ShowGrowth(int slot) const;

    Ref<PartyFieldController> party;
    Ref<engine::CanvasGroup> group;
    Ref<engine::UiImage> orb;
    ElementIconSet orbs;
    Ref<engine::Text> nameText, levelText;
    Ref<Gauge> hp, sp, energy, exp;
    int shownSlot = -1;
};

}  // namespace game
