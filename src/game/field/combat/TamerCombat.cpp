/*
 * Keeps the tamer's target and acts on it each frame: a lost or distant one is dropped, full auto
 * looks for another, the ring follows it, and the tamer walks up if asked to. SetTarget checks the
 * fighter and starts a walk, while Aim only stores it and cancels any walk. Damage and death
 * arrive through the subscriptions made in OnCreate, so KnockOut runs from the death event and not
 * from the frame loop.
 */
#include "game/field/combat/TamerCombat.h"

#include "engine/navigation/Navigation.h"
#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/IBossFight.h"
#include "game/field/combat/SpPool.h"
#include "game/field/movement/Steering.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/field/party/PartyFieldController.h"
#include "game/presentation/effects/VfxHub.h"
#include "game/state/GameMessages.h"
#include "game/world/travel/ArrivalPoint.h"

namespace game {
namespace {

constexpr float CommandRange = 7.f;
constexpr float DisengageDistance = 18.f;
constexpr float AttackButtonRadius = 10.f;
constexpr float FullAutoSearchRadius = 12.f;
constexpr float RestPointSearchRadius = 15.f;
constexpr float RingHeight = .03f;
constexpr double ScanSeconds = .5;
constexpr double RepathSeconds = .25;

// Searches around the body the player steers, which may be the partner, and around the tamer only
// when there is no switcher. The faction is the tamer's in both cases.
Combatant* EnemyNearPlayer(const Combatant& tamer, float radius) {
    const ControlSwitcher* control = ControlSwitcher::Instance();
    return Combatant::FindNearestEnemy(control ? control->ControlledTransform().Position() : tamer.Position(),
                                       tamer.faction, radius);
}

Vec3 NearestRestPoint(const Vec3& from, const Vec3& respawnPoint) {
    const auto onMesh = [](const Vec3& point) { return engine::Navigation::Sample(point, RestPointSearchRadius); };
    std::optional<Vec3> nearest = onMesh(respawnPoint);
    for (const ArrivalPoint* point : World::Current().FindAll<ArrivalPoint>()) {
        const Vec3 spot = point->Owner().Position();
        if (!nearest || SquaredLength(spot - from) < SquaredLength(*nearest - from)) nearest = spot;
    }
    // The winner is moved onto the walkable mesh. If none lies within 15 units, its own position
    // is used as it is.
    return nearest ? onMesh(*nearest).value_or(*nearest) : respawnPoint;
}

}  // namespace

TIRVAST_COMPONENT(TamerCombat);

void TamerCombat::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("targetRing", targetRing);
    fields.Optional("respawnPoint", respawnPoint);
    fields.Optional("captureOrb", captureOrb);
    fields.Needs<Combatant, TamerMotor, SpPool>(Owner());
    fields.Shown("target", target);
}

void TamerCombat::OnCreate() {
    self = Owner().Get<Combatant>();
    motor = Owner().Get<TamerMotor>();
    if (captureOrb) VfxHub::AttachOrbGlow(*captureOrb);
    subscriptions += self->Died.Subscribe([this](Combatant&) { KnockOut(); });
    subscriptions += self->Damaged.Subscribe([this](Combatant* attacker, int) {
        // Outside manual mode an attacker becomes the target only if there is none yet, and Aim
        // leaves the tamer where it stands.
        if (BattleSettings::Mode != AutoMode::Manual && !target && Targetable(attacker)) Aim(attacker);
    });
    targetRing->SetActive(false);
}

void TamerCombat::OnFrame() {
    if (!Targetable(target)) ClearTarget();
    if (!target && BattleSettings::Mode == AutoMode::FullAuto && Time::Now() >= nextScanTime) {
        nextScanTime = Time::Now() + ScanSeconds;
        Aim(EnemyNearPlayer(*self, FullAutoSearchRadius));
    }
    // The limit of 18 lies above the search radii of 10 and 12, so an enemy just found around the
    // tamer is not dropped at once. It does not apply while the player steers the partner, which
    // may fight far from the tamer.
    if (target && !SteeringPartner() && glm::distance(target->Position(), self->Position()) > DisengageDistance)
        ClearTarget();

    targetRing->SetActive(target);
    if (!target) return;
    targetRing->SetPosition(target->Position() + Axis::Up * RingHeight);
    if (approaching && !IsCapturing() && !self->IsDead() && !SteeringPartner()) Approach();
}

bool TamerCombat::SteeringPartner() {
    return ControlSwitcher::Instance() && ControlSwitcher::Instance()->IsPartner();
}

SpPool& TamerCombat::Pool() const {
    return *Owner().Get<SpPool>();
}

Combatant* TamerCombat::ActivePartner() const {
    const Entity* body = party->ActiveBody();
    Combatant* partner = body && body->ActiveInHierarchy() ? body->Get<Combatant>() : nullptr;
    return partner && !partner->IsDead() ? partner : nullptr;
}

void TamerCombat::SetTarget(Combatant* fighter) {
    if (!self->IsEnemyOf(fighter) || !fighter->IsTargetable()) return;
    target = fighter;
    // Lets the first path be set at once, not after the rest of an earlier quarter-second wait.
    nextRepathTime = 0;
    approaching = true;
}

bool TamerCombat::AttackNearest() {
    IBossFight* boss = World::Current().Find<IBossFight>();
    // The boss fight is asked first. Its yes, or a target that is still valid, ends the press
    // without a new search.
    if ((boss && boss->TakeAttack()) || Targetable(target)) return true;
    Combatant* enemy = EnemyNearPlayer(*self, AttackButtonRadius);
    if (!enemy) GameMessages::Post("ไม่มีมอนสเตอร์อยู่ใกล้ ๆ", "No monsters nearby");
    SetTarget(enemy);
    return enemy != nullptr;
}

void TamerCombat::Face(const Vec3& point) {
    const Vec3 offset = Flat(point - self->Position());
    if (SquaredLength(offset) > .01f && !motor->HasDestination()) Steering::Face(Owner(), offset);
}

void TamerCombat::Aim(Combatant* fighter) {
    target = fighter;
    approaching = false;
}

void TamerCombat::Approach() {
    // Reaching 7 units ends the walk: a target that moves off again is followed only after another
    // SetTarget.
    if (FlatDistance(target->Position(), self->Position()) <= CommandRange) {
        motor->Stop();
        approaching = false;
        Steering::Face(Owner(), target->Position() - self->Position());
    } else if (Time::Now() >= nextRepathTime) {
        nextRepathTime = Time::Now() + RepathSeconds;
        motor->MoveTo(target->Position());
    }
}

void TamerCombat::KnockOut() {
    if (ControlSwitcher* control = ControlSwitcher::Instance()) control->SetControl(ControlTarget::Tamer);
    ClearTarget();
    GameMessages::Post("เทมเมอร์หมดแรง ฟื้นขึ้นที่จุดพักใกล้ที่สุด",
                       "Your Tamer was knocked out and woke up at the nearest rest point");
    // The tamer's position is read before the warp, so the rest point is the one nearest to where
    // it fell.
    motor->Agent().Warp(NearestRestPoint(self->Position(), respawnPoint));
    self->HealFull();
    Pool().Refill();
}

}  // namespace game
