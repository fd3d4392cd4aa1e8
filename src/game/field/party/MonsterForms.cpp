/*
 * Charges a partner's energy through fighting and turns it into a change of form. Hits taken
 * arrive through the Combatant's Damaged event, hits dealt through NotifyHitDealt. The
 * EvolveEnergy object alone knows the stage; ApplyForm copies it to the visuals and the attack
 * multiplier, so it has to follow whatever changes the stage.
 */
#include "game/field/party/MonsterForms.h"

#include "game/field/combat/Combatant.h"
#include "game/field/combat/SpPool.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

constexpr float BloomAttackMultiplier = 1.6f;
constexpr double EnergyPerHitDealt = 8, EnergyPerHitTaken = 5;
constexpr float PopSeconds = .35f, PopSwell = .35f;

}  // namespace

TIRVAST_COMPONENT(MonsterForms);

Routine MonsterForms::Pop(Ref<Entity> visual) {
    // The sine rises and falls once: the scale is 1 at the start, 1.35 at the middle and about 1
    // at the end. The line after sets exactly 1.
    co_await Over(PopSeconds, [&](float k) { visual->SetLocalScale(1.f + PopSwell * std::sin(k * Pi)); });
    visual->SetLocalScale(1.f);
}

void MonsterForms::Describe(Fields& fields) {
    fields.Required("sproutVisual", sproutVisual);
    fields.Required("bloomVisual", bloomVisual);
    fields.Required("tamerSp", tamerSp);
    fields.Needs<Combatant>(Owner());
    fields.Shown("stage", Stage());
    fields.Shown("unlockedStage", energy.UnlockedStage());
}

void MonsterForms::OnCreate() {
    damaged = Self().Damaged.Subscribe([this](Combatant*, int) { energy.Gain(EnergyPerHitTaken); });
    ApplyForm(false);
}

void MonsterForms::OnFrame() {
    // A true from Tick means the form may have changed without a call to TryEvolve or Revert, so
    // it is applied again.
    if (energy.Tick(Time::Delta(), Time::Now())) ApplyForm(true);
}

// A partner that leaves the field always comes back as a Sprout.
void MonsterForms::OnDisable() {
    if (Stage() == FormStage::Sprout) return;
    energy.Revert(Time::Now(), true);
    ApplyForm(false);
}

void MonsterForms::Unlock(FormStage stage) {
    energy.Unlock(stage);
    FormChanged.Raise();
}

bool MonsterForms::EnergyReady() const {
    return hasBloom && !Self().IsDead() && energy.CanEvolve(FormStage::Bloom, Time::Now());
}

bool MonsterForms::TamerHasSpForEvolve() const {
    return tamerSp->Has(EvolveSpCost);
}

bool MonsterForms::TryEvolve(bool notify) {
    if (!EnergyReady()) return false;
    if (!TamerHasSpForEvolve()) {
        if (notify)
            GameMessages::Post(fmt::format("SP ของ Tamer ไม่พอ (ต้องใช้ {})", EvolveSpCost),
                               fmt::format("Not enough Tamer SP (need {})", EvolveSpCost));
        return false;
    }
    // Both requirements were checked above, so neither is paid when the other is missing: with too
    // little SP the energy stays untouched.
    energy.TryEvolve(FormStage::Bloom, Time::Now());
    tamerSp->TrySpend(EvolveSpCost);
    ApplyForm(true);
    // Raised after ApplyForm, so listeners already find the Bloom visual and its multiplier in
    // place.
    AnyEvolved.Raise(*this);
    return true;
}

void MonsterForms::Revert() {
    if (Stage() == FormStage::Sprout) return;
    energy.Revert(Time::Now(), true);
    ApplyForm(true);
}

bool MonsterForms::Toggle() {
    if (Stage() == FormStage::Sprout) return TryEvolve(true);
    // Going back costs no SP and reports success; only the way up can be refused.
    Revert();
    return true;
}

void MonsterForms::NotifyHitDealt() {
    energy.Gain(EnergyPerHitDealt);
}

Combatant& MonsterForms::Self() const {
    return *Owner().Get<Combatant>();
}

void MonsterForms::ApplyForm(bool animate) {
    const bool sprout = Stage() == FormStage::Sprout;
    Entity& shown = sprout ? *sproutVisual : *bloomVisual;
    sproutVisual->SetActive(sprout);
    bloomVisual->SetActive(!sprout);
    Self().AttackMultiplier = sprout ? 1.f : BloomAttackMultiplier;

    // Ends a swell that is still running, which could otherwise go on writing its own scale after
    // the reset below.
    pop = {};
    shown.SetLocalScale(1.f);  // A pop that was cut short must not become the size at rest.
    Self().SetHitVisual(&shown);
    // On an inactive body the form still changes, just without the swell.
    if (animate && ActiveAndEnabled()) pop = Run(Pop(shown));
    FormChanged.Raise();
}

}  // namespace game
