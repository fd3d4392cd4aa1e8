/*
 * Turns and moves bodies along the ground. WalkTo hands the agent a destination, Steer drops the
 * path and moves the agent itself, and CloseIn sets a destination until the target is in range,
 * then drops it and turns. Pace is the one part with state: it needs Restart at a known position,
 * then Track each frame.
 */
#include "game/field/movement/Steering.h"

#include "engine/navigation/Navigation.h"

namespace game::Steering {
namespace {

constexpr float SampleRadius = 2.f;
constexpr float SteerTurnDegrees = 720.f;

bool Meaningful(const Vec3& direction) {
    return SquaredLength(Flat(direction)) > .001f;
}

}  // namespace

void Face(Entity& body, const Vec3& direction) {
    if (Meaningful(direction)) body.SetYaw(engine::YawOf(direction));
}

void TurnTowards(Entity& body, const Vec3& direction, float degreesPerSecond) {
    if (!Meaningful(direction)) return;
    body.SetRotation(engine::RotateTowards(body.Rotation(), engine::LookRotation(Flat(direction)),
                                           degreesPerSecond * Time::Delta()));
}

std::optional<Vec3> WalkTo(engine::NavAgent& agent, const Vec3& point) {
    const auto destination = agent.OnMesh() ? engine::Navigation::Sample(point, SampleRadius) : std::nullopt;
    if (!destination) return std::nullopt;
    // Cleared so that an agent halted earlier walks again.
    agent.stopped = false;
    return agent.SetDestination(*destination) ? destination : std::nullopt;
}

std::optional<Vec3> RandomWalkablePoint(const Vec3& center, float radius) {
    const Vec2 offset = Random().InsideUnitCircle() * radius;
    return engine::Navigation::Sample(center + Vec3(offset.x, 0.f, offset.y), SampleRadius);
}

void Steer(engine::NavAgent& agent, const Vec3& direction, float speed) {
    // Clamped rather than normalized: half a stick gives half the speed, while two keys at once,
    // with a length of 1.41, are no faster than one.
    const Vec3 heading = engine::ClampLength(Flat(direction), 1.f);
    // Leaving before the path is reset means that idle input does not cancel a walk to a point.
    if (SquaredLength(heading) < .0001f || !agent.OnMesh()) return;
    agent.ResetPath();
    agent.speed = speed;
    agent.Move(heading * speed * Time::Delta());
    TurnTowards(agent.Owner(), Normalized(heading), SteerTurnDegrees);
}

bool CloseIn(engine::NavAgent& agent, const Vec3& target, float range, float speed, float turnDegrees) {
    const Vec3 offset = Flat(target - agent.Owner().Position());
    if (glm::length(offset) > range) {
        agent.speed = speed;
        agent.SetDestination(target);
        return false;
    }
    agent.ResetPath();
    TurnTowards(agent.Owner(), offset, turnDegrees);
    return true;
}

void Pace::Track(const Vec3& position) {
    constexpr float JumpSpeed = 20.f, Sharpness = 12.f;
    // The floor avoids a division by zero when no time passes.
    const float seconds = std::max(Time::Delta(), .0001f);
    const Vec3 sample = Flat(position - std::exchange(last, position)) / seconds;
    // A move of 1 within a sixtieth of a second is a speed of 60, so it counts as a jump and eases
    // the pace towards zero instead of spiking it.
    velocity =
        Lerp(velocity, glm::length(sample) > JumpSpeed ? Vec3(0.f) : sample, engine::EaseShare(Sharpness, seconds));
}

}  // namespace game::Steering
