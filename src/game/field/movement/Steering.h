#pragma once

#include "engine/navigation/NavAgent.h"
#include "game/Prelude.h"

/// The ways of walking and turning that every body shares. Directions count only along the ground.
namespace game::Steering {

/// These two ignore a direction that is too short to mean anything.
void Face(Entity& body, const Vec3& direction);
void TurnTowards(Entity& body, const Vec3& direction, float degreesPerSecond);

std::optional<Vec3> WalkTo(engine::NavAgent& agent, const Vec3& point);

/// A place on the navigation mesh within `radius` of `center`, if one draw finds any.
std::optional<Vec3> RandomWalkablePoint(const Vec3& center, float radius);

/// One frame of stick or key movement, which ends a walk to a point.
void Steer(engine::NavAgent& agent, const Vec3& direction, float speed);

/// Chases `target`. True once within `range`, where the body stands and turns to it.
bool CloseIn(engine::NavAgent& agent, const Vec3& target, float range, float speed, float turnDegrees);

/// The smoothed ground velocity of a body that another one trails.
class Pace {
public:
    void Restart(const Vec3& position) {
        last = position;
        velocity = {};
    }
    void Track(const Vec3& position);

    bool Moving() const { return SquaredLength(velocity) > .09f; }
    const Vec3& Velocity() const { return velocity; }
    /// The velocity that keeps up while it closes the gap from `from` to `goal`.
    Vec3 Towards(const Vec3& from, const Vec3& goal) const { return Flat(goal - from) * 2.5f + velocity; }

private:
    Vec3 last{0.f}, velocity{0.f};
};

}  // namespace game::Steering
