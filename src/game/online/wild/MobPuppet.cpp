/*
 * Makes a local monster follow the states that `Receive` stores: each `Tick` eases it towards the
 * last one, or shows its death or return. Local hits and captures are reported to the room. A
 * death that pays goes through `Kill`, any other through `Collapse`, which only sets the HP to 0
 * and times the hiding of the body.
 */
#include "game/online/wild/MobPuppet.h"

#include "engine/navigation/NavAgent.h"
#include "game/field/wild/WildMonsterAI.h"
#include "game/field/wild/WildSpawner.h"
#include "game/online/player/NetTamer.h"
#include "game/online/room/NetPresence.h"

namespace game {
namespace {

constexpr float SnapDistance = 6.f, Response = 10.f;
/// After a local hit the owner's HP is out of date for about this long.
constexpr double LocalHitHold = .7;

void SetOwnWill(Entity& monster, bool on) {
    monster.Get<engine::NavAgent>()->SetEnabled(on);
    // A captive's AI stays off even when its agent is switched on.
    monster.Get<WildMonsterAI>()->SetEnabled(on && !monster.Get<Combatant>()->IsCaptive);
}

}  // namespace

MobPuppet::MobPuppet(Combatant& monster, MobId id) : monster(monster), id(id), netAlive(monster.Owner().ActiveSelf()) {
    monster.DeathIntercept = [](Combatant&) { return true; };
}

void MobPuppet::Tick() {
    Entity& body = monster->Owner();
    SetOwnWill(body, false);  // In every frame, since the end of a capture switches it on.
    const bool capturing = monster->IsCaptive;
    ReportCapture(capturing);
    if (!last || capturing) return;
    if (!netAlive) return ShowDead();
    if (!body.ActiveSelf()) return Respawn();

    Glide();
    // After a local hit from 50 to 40, a state that still says 50 is held off, while one of 35 is
    // taken at once. A living state shows at least 1 HP.
    if (Time::Real() > ownHpUntil || last->hp < monster->Hp()) monster->SetNetworkHp(std::max(1, last->hp));
}

void MobPuppet::Release() const {
    monster->DeathIntercept = nullptr;
    SetOwnWill(monster->Owner(), true);
}

void MobPuppet::Receive(const MobState& state) {
    last = state;
    netAlive = state.flags & MobState::Alive;
    if (!netAlive) return;
    networkKill = false;
    hideAt.reset();
}

void MobPuppet::ReceiveDeath(bool credited) {
    netAlive = false;
    if (!monster->Owner().ActiveSelf()) return;
    if (!credited || monster->IsDead()) return Collapse();
    // Set before the kill, which leads to `OnLocalDeath`; that would otherwise report a capture.
    networkKill = true;
    monster->Kill();
}

void MobPuppet::OnLocalHit(int damage) {
    ownHpUntil = Time::Real() + LocalHitHold;
    const bool wouldHaveKilled = monster->Hp() <= 1;
    // At 1 HP here the blow counts as fatal, so it must be enough there too: with 12 HP in the
    // last state, a hit of 5 is sent as 12.
    if (wouldHaveKilled) damage = std::max({damage, last ? last->hp : 0, 1});
    NetPresence::Me()->SendMobHit(id, damage);
}

void MobPuppet::OnLocalDeath() {
    if (networkKill) return;
    netAlive = false;
    NetPresence::Me()->SendMobCaptured(id);
}

void MobPuppet::ReportCapture(bool capturing) {
    if (std::exchange(sentCapturing, capturing) != capturing) NetPresence::Me()->SendMobFreeze(id, capturing);
}

void MobPuppet::ShowDead() {
    if (!monster->Owner().ActiveSelf() || networkKill) return;
    if (!hideAt && !monster->IsDead()) return Collapse();
    // A monster that was dead already has no `hideAt`, and is hidden at once.
    if (Time::Now() >= hideAt.value_or(0)) monster->Owner().SetActive(false);
}

void MobPuppet::Collapse() {
    monster->SetNetworkHp(0);
    hideAt = Time::Now() + WildSpawner::CorpseSeconds;
}

void MobPuppet::Respawn() const {
    monster->HealFull();
    monster->Owner().SetPosition(last->pos);
    monster->Owner().SetYaw(last->yaw);
    monster->Owner().SetActive(true);
}

void MobPuppet::Glide() const {
    Entity& body = monster->Owner();
    const float share = engine::EaseShare(Response, Time::Delta());
    // Only the position jumps when it is too far off; the turn is still eased.
    const bool far = glm::distance(body.Position(), last->pos) > SnapDistance;
    body.SetPosition(far ? last->pos : Lerp(body.Position(), last->pos, share));
    body.SetRotation(engine::Slerp(body.Rotation(), Euler(0.f, last->yaw, 0.f), share));
}

}  // namespace game
