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
    /// What the evolve energy bar says in words instead of a number.
    enum class EnergyNote { None, NoEvolution, Locked };

    static std::string Wording(EnergyNote note);

    void ShowEnergy(MonsterForms& forms);
    void ShowGrowth(int slot) const;

    Ref<PartyFieldController> party;
    Ref<engine::CanvasGroup> group;
    Ref<engine::UiImage> orb;
    ElementIconSet orbs;
    Ref<engine::Text> nameText, levelText;
    Ref<Gauge> hp, sp, energy, exp;
    int shownSlot = -1;
    EnergyNote energyNote = EnergyNote::None;  // Kept while no partner is out, and worded in the language of the day.
};

}  // namespace game
