// What the arena does with the player's partner, tamer and camera.

#include "game/boss/arena/BossArena.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/Navigation.h"
#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/boss/fight/BossCutscene.h"
#include "game/boss/fight/PartnerBossControl.h"
#include "game/field/combat/CompanionCombatAI.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/movement/IsoCameraRig.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/field/party/PartyFieldController.h"

namespace game {
namespace {

/// Inside the arena's edge: who counts as outside, and where they are put.
constexpr float OutsideMargin = 1.f, PullMargin = 2.5f;
constexpr float PullSearchRadius = 4.f, PartnerAhead = 1.5f;
constexpr float LeashSlack = .6f, LeashSearchRadius = 3.f;
constexpr float FightCameraDistance = 19.f;

}  // namespace

// The partner bound to the fight, null before BindPartner and after ReleasePartner, so also while
// the partner is down. GetActiveCombatant asks the party instead and needs no binding.
Combatant* BossArena::Mine() const {
    return control ? control->Owner().Get<Combatant>() : nullptr;
}

Combatant* BossArena::GetActiveCombatant() const {
    const Entity* body = party->ActiveBody();
    return body ? body->Get<Combatant>() : nullptr;
}

// Binding the same body again does nothing, while another body first releases the old one. The
// companion AI is switched off so that it and the boss control don't both steer the partner.
void BossArena::BindPartner() {
    Entity* body = party->ActiveBody();
    if (!body || (control && &control->Owner() == body)) return;
    ReleasePartner();
    body->Get<CompanionCombatAI>()->SetEnabled(false);
    control = body->Add<PartnerBossControl>(*boss);
    // During a cutscene the control starts switched off, and PlayCutscene turns it on afterwards.
    control->SetEnabled(!BossCutscene::Playing());
    if (ControlSwitcher& switcher = *ControlSwitcher::Instance(); switcher.CanControlPartner())
        switcher.SetControl(ControlTarget::Partner);
    tamer->ClearTarget();
}

void BossArena::ReleasePartner() {
    // Clearing the field first makes a second call harmless.
    PartnerBossControl* released = std::exchange(control, nullptr);
    if (!released) return;
    released->SetEnabled(false);
    released->Owner().Get<CompanionCombatAI>()->SetEnabled(true);
    released->Destroy();
}

void BossArena::Revive(Combatant& partner) {
    partner.IsExhausted = partner.Invulnerable = false;
    partner.ClearStatus();
    partner.HealFull();
    partner.Owner().Child("Visual")->SetLocalRotation(engine::NoRotation);
}

void BossArena::Warp(Entity& body, const Vec3& to) {
    const Vec3 from = body.Position();
    body.Get<engine::NavAgent>()->Warp(to);
    // The jump is measured after the warp and not taken from `to`, so cameras follow the distance
    // the body really moved.
    for (engine::VirtualCamera* camera : World::Current().FindAll<engine::VirtualCamera>())
        camera->NoteTargetJumped(body, body.Position() - from);
}

Vec3 BossArena::BeforeGate(float distance, float searchRadius) const {
    const Vec3 point = center + engine::DirectionOfYaw(cfg.gateAngles.front()) * distance;
    return engine::Navigation::Sample(point, searchRadius).value_or(point);
}

// Only the tamer's distance decides, and the partner comes along. With a radius of 20, a tamer
// more than 19 out is put 17.5 from the centre at the first gate, and the partner 1.5 further in.
void BossArena::PullInside() {
    if (FlatDistance(tamer->Owner().Position(), center) <= cfg.arenaRadius - OutsideMargin) return;
    const Vec3 spot = BeforeGate(cfg.arenaRadius - PullMargin, PullSearchRadius);
    Warp(tamer->Owner(), spot);
    if (Entity* body = party->ActiveBody()) Warp(*body, spot + Normalized(center - spot) * PartnerAhead);
}

// With a leash of 21.5, a body at 22 goes back to about 20.9. The slack of .6 keeps it from
// landing on the limit and being moved again at once. Without a navigable spot near the edge it
// stays where it is.
void BossArena::ClampInside(Entity& body) const {
    const Vec3 offset = Flat(body.Position() - center);
    auto& agent = *body.Get<engine::NavAgent>();
    if (glm::length(offset) <= cfg.leashRadius || !agent.OnMesh()) return;
    const Vec3 edge = center + Normalized(offset) * (cfg.leashRadius - LeashSlack);
    if (const auto spot = engine::Navigation::Sample(edge, LeashSearchRadius)) agent.Warp(*spot);
}

// The view is saved only once, so a repeated switch-on can't replace the player's own view with
// the fight's. Switching off hands it back and forgets it, or does nothing if none was saved. The
// rig takes differences: from a distance of 14 it moves out by 5, while one of 22 is kept.
void BossArena::ZoomForFight(bool on) {
    IsoCameraRig& rig = *World::Current().Find<IsoCameraRig>();
    const View now{rig.Distance(), engine::YawOf(rig.PlanarForward())};
    if (on && !savedView) savedView = now;
    if (!savedView) return;
    const View next =
        on ? View{std::max(now.distance, FightCameraDistance), cfg.fightYaw} : *std::exchange(savedView, {});
    rig.Zoom(next.distance - now.distance);
    rig.Rotate(engine::DeltaAngle(now.yaw, next.yaw));
}

}  // namespace game
