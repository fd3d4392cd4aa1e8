/*
 * Puts the player's movement commands into effect on the tamer's navigation agent through the
 * shared steering functions, at the base speed times the gear multiplier.
 */
#include "game/field/movement/TamerMotor.h"

#include "game/field/movement/Steering.h"

namespace game {

TIRVAST_COMPONENT(TamerMotor);

void TamerMotor::Describe(Fields& fields) {
    fields.Optional("moveSpeed", moveSpeed);
    fields.Needs<engine::NavAgent>(Owner());
}

void TamerMotor::OnCreate() {
    engine::NavAgent& agent = Agent();
    // Only a starting value: OnFrame sets it again, so gear changes take effect while walking.
    agent.speed = CurrentSpeed();
    agent.angularSpeed = 720.f;
    agent.acceleration = 40.f;
    agent.stoppingDistance = .1f;
}

std::optional<Vec3> TamerMotor::MoveTo(const Vec3& point) {
    return Steering::WalkTo(Agent(), point);
}

void TamerMotor::MoveDirection(const Vec3& direction) {
    Steering::Steer(Agent(), direction, CurrentSpeed());
}

}  // namespace game
