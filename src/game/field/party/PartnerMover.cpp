/*
 * Lends a partner's body to the player: the constructor disables its follower and marks its combat
 * AI as player controlled, and the destructor undoes both. In between, movement orders go to the
 * body's own agent, and those that set off are ignored while its Combatant cannot be targeted.
 */
#include "game/field/party/PartnerMover.h"

#include "game/field/combat/CompanionCombatAI.h"
#include "game/field/movement/CompanionFollower.h"

namespace game {

PartnerMover::PartnerMover(Entity& body, TamerMotor& gait) : body(body), gait(gait) {
    SetPlayerControlled(true);
    // A path left over from the follower would otherwise still be walked.
    Agent().ResetPath();
}

PartnerMover::~PartnerMover() {
    // The body may be gone before its mover is, and then there is nothing to hand back.
    if (body) SetPlayerControlled(false);
}

std::optional<Vec3> PartnerMover::MoveTo(const Vec3& point) {
    if (!CanMove()) return std::nullopt;
    Agent().speed = Speed();
    return Steering::WalkTo(Agent(), point);
}

void PartnerMover::MoveDirection(const Vec3& direction) {
    if (CanMove()) Steering::Steer(Agent(), direction, Speed());
}

void PartnerMover::Tick() {
    // While the AI is engaged, the agent's speed is left as it is.
    if (!body->Get<CompanionCombatAI>()->Engaged()) Agent().speed = Speed();
}

void PartnerMover::SetPlayerControlled(bool controlled) {
    body->Get<CompanionCombatAI>()->PlayerControlled = controlled;
    body->Get<CompanionFollower>()->SetEnabled(!controlled);
}

float PartnerMover::Speed() const {
    return gait->moveSpeed * body->Get<Combatant>()->SpeedMultiplier();
}

bool PartnerMover::CanMove() const {
    return body->Get<Combatant>()->IsTargetable();
}

}  // namespace game
