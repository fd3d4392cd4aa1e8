/*
 * Fills the card from whichever partner is in the field, asking the party for its body each frame
 * and passing that on to the name, the gauges and the growth line. With nobody out the card fades
 * to a faint state, and the HP, SP and EXP bars keep their last values. The slot last shown is
 * remembered, so that a change of partner can be told from a change in one partner's values.
 */
#include "game/ui/hud/status/CompanionCardView.h"

#include "base/NumberFormat.h"
#include "game/field/combat/Combatant.h"
#include "game/field/combat/SpPool.h"
#include "game/field/growth/ProgressionService.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"
#include "game/ui/hud/HudMotion.h"

namespace game {
namespace {

constexpr float AbsentAlpha = .45f, FadeRate = 4.f;

}  // namespace

TIRVAST_COMPONENT(CompanionCardView);

void CompanionCardView::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("group", group);
    fields.Required("orb", orb);
    fields.Required("orbs", orbs);
    fields.Required("nameText", nameText);
    fields.Required("levelText", levelText);
    fields.Required("hp", hp);
    fields.Required("sp", sp);
    fields.Required("energy", energy);
    fields.Required("exp", exp);
}

void CompanionCardView::OnFrame() {
    const Entity* body = party->ActiveBody();
    Ease(group->alpha, body ? 1.f : AbsentAlpha, FadeRate);
    levelText->SetShown(body);
    if (!body) {
        // A note is worded anew each frame even with nobody out, so a change of language reaches
        // it. A bar that held a number is left alone.
        if (energyNote != EnergyNote::None) energy->Show(0.f, Wording(energyNote));
        return nameText->SetText(Loc::T("ไม่มีคู่หูในสนาม", "No partner in the field"));
    }
    ShowPartner(*body, party->Roster().ActiveIndex());
}

void CompanionCardView::ShowPartner(const Entity& body, int slot) {
    // The gauges must snap before they are given values below, or the new partner's bars would
    // slide from the old one's. The slot starts at -1, so the first partner counts as a change
    // too; one that leaves and comes back to the same slot does not.
    if (std::exchange(shownSlot, slot) != slot) {
        for (const Ref<Gauge>& gauge : {hp, sp, energy, exp}) gauge->Snap();
    }
    const Combatant& fighter = *body.Get<Combatant>();
    MonsterForms& forms = *body.Get<MonsterForms>();
    orb->sprite = orbs.For(fighter.element);
    nameText->SetText(forms.Stage() == FormStage::Sprout ? party->GetDisplayName(slot) : forms.CurrentFormName());
    hp->ShowHp(fighter);
    sp->ShowSp(*body.Get<SpPool>());
    ShowEnergy(forms);
    ShowGrowth(slot);
}

std::string CompanionCardView::Wording(EnergyNote note) {
    if (note == EnergyNote::NoEvolution) return Loc::T("ยังไม่มีร่างวิวัฒน์", "No evolution yet");
    return fmt::format("{} Lv {}", Loc::T("ปลด", "Unlock"), core::LevelRules::UnlockLevel(FormStage::Bloom));
}

void CompanionCardView::ShowEnergy(MonsterForms& forms) {
    // A missing Bloom form is looked for before a locked one, since the locked wording names an
    // unlock level and would promise a form that does not exist.
    energyNote = !forms.hasBloom                       ? EnergyNote::NoEvolution
                 : !forms.IsUnlocked(FormStage::Bloom) ? EnergyNote::Locked
                                                       : EnergyNote::None;
    if (energyNote != EnergyNote::None) return energy->Show(0.f, Wording(energyNote));
    energy->Show(static_cast<float>(forms.Energy().Normalized()), base::Fixed(forms.Energy().Value(), 0));
}

void CompanionCardView::ShowGrowth(int slot) const {
    const ProgressionService& progression = *ProgressionService::Instance();
    const core::MonsterProgress* progress = progression.ProgressOfSlot(slot);
    if (!progress) return;
    levelText->SetText(fmt::format("Lv {}  ·  Bond {}", progress->level, progress->bondLevel));
    // At the level cap there is no next level to measure against, so the bar is shown full before
    // any share is worked out.
    if (progress->level >= progression.LevelCapFor(progress->memberId)) return exp->Show(1.f, "MAX");
    exp->ShowExp(progress->exp, core::LevelRules::ExpToNext(progress->level));
}

}  // namespace game
