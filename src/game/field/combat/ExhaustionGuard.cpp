/*
 * Turns a partner's lethal hit into a collapse with a time limit. Combatant::Deal asks TryCollapse
 * through DeathIntercept, and OnFrame then counts down until Rescue succeeds or the time runs out
 * and the partner is killed or taken by a boss fight.
 */
#include "game/field/combat/ExhaustionGuard.h"

#include "core/items/ItemIds.h"
#include "engine/navigation/NavAgent.h"
#include "game/account/ServerSync.h"
#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/IBossFight.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

constexpr float RescueHealFraction = .4f;
constexpr float CollapseRollDegrees = 75.f;

}  // namespace

TIRVAST_COMPONENT(ExhaustionGuard);

void ExhaustionGuard::OnCreate() {
    self = Owner().Get<Combatant>();
    // The hook holds a Ref, so once the guard is gone it answers false and the hit kills as usual.
    self->DeathIntercept = [guard = Ref<ExhaustionGuard>(this)](Combatant&) { return guard && guard->TryCollapse(); };
    visual = Owner().Child("Visual");
    if (visual) visualBaseRotation = visual->LocalRotation();
}

void ExhaustionGuard::OnFrame() {
    // In full auto a rescue is tried each frame, so a tonic gained during the countdown still
    // helps.
    if (!IsExhausted() || (BattleSettings::Mode == AutoMode::FullAuto && Rescue())) return;
    timeLeft -= Time::Delta();
    if (timeLeft > 0.f) return;
    EndCollapse();
    if (IBossFight* boss = World::Current().Find<IBossFight>(); boss && boss->TakeFallenPartner()) return;
    self->Kill();
}

void ExhaustionGuard::OnDisable() {
    if (IsExhausted()) EndCollapse();
}

bool ExhaustionGuard::Rescue() {
    SaveSession* session = SaveSession::Instance();
    // The tonic is consumed last, once all other conditions hold, so a failed rescue costs
    // nothing.
    if (!IsExhausted() || !session || !session->Inventory.TryConsume(core::ItemIds::BondTonic, 1)) return false;
    ServerSync::Use(core::ItemIds::BondTonic);
    EndCollapse();
    // With a maximum of 100 this adds 40, so a partner held at 1 HP gets up with 41.
    self->Heal(base::CeilToInt(RescueHealFraction * static_cast<float>(self->maxHp)));
    session->Persist();
    GameMessages::Post(self->displayName + " got back up!");
    return true;
}

// False lets the hit kill. After true, Deal leaves 1 HP, and the exhausted flag makes it refuse
// further hits during the countdown.
bool ExhaustionGuard::TryCollapse() {
    if (!ActiveAndEnabled()) return false;
    self->IsExhausted = true;
    timeLeft = WindowSeconds;
    if (auto* agent = Owner().Get<engine::NavAgent>()) agent->ResetPath();
    if (visual) visual->SetLocalRotation(visualBaseRotation * Euler(0.f, 0.f, CollapseRollDegrees));
    GameMessages::Post(self->displayName + " is near exhaustion! Use a Bond Tonic");
    return true;
}

void ExhaustionGuard::EndCollapse() {
    self->IsExhausted = false;
    if (visual) visual->SetLocalRotation(visualBaseRotation);
}

}  // namespace game
