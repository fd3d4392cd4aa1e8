/*
 * Turns the state of a partner's MonsterForms into the look of the evolve button. Show first
 * settles three flags, whether the evolved form is unlocked, in use or within reach, and takes the
 * glow, lock, texts and clickability from them. Nothing is remembered between calls except the
 * ring's fill, which eases towards its target, so Show must be called again and again for the ring
 * and the glow to move.
 */
#include "game/ui/hud/combat/FormButton.h"

#include "base/NumberFormat.h"
#include "core/growth/LevelRules.h"
#include "game/field/party/MonsterForms.h"
#include "game/ui/hud/HudMotion.h"
#include "game/ui/hud/HudTheme.h"
#include "game/ui/hud/combat/SkillView.h"

namespace game {
namespace {

constexpr Color Glow{1.f, .78f, .35f};
constexpr float RingPerSecond = 2.f, ReadyPulse = 5.f, EvolvedPulse = 2.f;

bool Evolved(const MonsterForms& forms) {
    return forms.Stage() != FormStage::Sprout;
}

// The cooldown is not asked about here, so this can hold while one is still running.
bool LacksOnlySp(const MonsterForms& forms) {
    return !Evolved(forms) && forms.EnergyReady() && !forms.TamerHasSpForEvolve();
}

std::string EnergyText(const core::EvolveEnergy& energy) {
    const std::string amount = "EE " + base::Fixed(energy.Value(), 0);
    if (energy.Stage() == FormStage::Sprout) return fmt::format("{} · SP {}", amount, MonsterForms::EvolveSpCost);
    if (!core::EvolveEnergy::IsFree(energy.Stage())) return amount;
    return fmt::format("{} · {}", core::FormStageNames::Display(energy.Stage()), amount);
}

// The first case that holds wins, so the order is the priority: an evolved partner reads "Revert"
// even during a cooldown, and missing SP hides the seconds left.
std::string LabelOf(const MonsterForms& forms) {
    if (!forms.hasBloom) return Loc::T("ยังไม่มีร่าง", "No form yet");
    if (!forms.IsUnlocked(FormStage::Bloom))
        return fmt::format("Lv {}", core::LevelRules::UnlockLevel(FormStage::Bloom));
    if (Evolved(forms)) return Loc::T("คืนร่าง", "Revert");
    if (LacksOnlySp(forms)) return SkillView::NoSp();
    return forms.CooldownRemaining() > 0.f ? base::Fixed(forms.CooldownRemaining(), 1) : forms.bloomName;
}

}  // namespace

TIRVAST_COMPONENT(FormButton);

void FormButton::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("energyRing", energyRing);
    fields.Required("glow", glow);
    fields.Required("icon", icon);
    fields.Required("lockIcon", lockIcon);
    fields.Required("label", label);
    fields.Required("energyChipText", energyChipText);
}

void FormButton::Show(MonsterForms* forms) const {
    const bool unlocked = forms && forms->IsUnlocked(FormStage::Bloom);
    const bool evolved = forms && Evolved(*forms);
    // `unlocked` already implies that `forms` is not null, which is what makes the dereference
    // behind it valid.
    const bool canEvolve = unlocked && !evolved && forms->CanEvolve();

    Ease(energyRing->fillAmount, unlocked ? static_cast<float>(forms->Energy().Normalized()) : 0.f, RingPerSecond);
    energyRing->color = HudTheme::Energy;
    glow->SetShown(evolved || canEvolve);
    glow->color = Glow.WithAlpha(GlowAlpha(canEvolve ? ReadyPulse : EvolvedPulse));
    lockIcon->SetShown(forms && !unlocked);
    icon->SetShown(!forms || unlocked);
    energyChipText->SetText(unlocked ? EnergyText(forms->Energy()) : "EE -");
    label->SetText(forms ? LabelOf(*forms) : "-");
    // Missing SP leaves the button clickable, though that alone does not light the glow.
    button->interactable = evolved || canEvolve || (unlocked && LacksOnlySp(*forms));
}

}  // namespace game
