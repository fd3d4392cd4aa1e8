/*
 * Keeps a body at a slot that is offset from the leader and turns with the leader's heading. Each
 * frame it warps when too far away, moves directly when the leader is moving and the slot is near
 * with a straight way to it, and otherwise follows a path. The last path goal is shared by these
 * ways, so that a path is asked for again only when needed.
 */
#include "game/field/movement/CompanionFollower.h"

#include "engine/navigation/Navigation.h"
#include "game/field/combat/Combatant.h"
#include "game/field/movement/TamerMotor.h"

namespace game {
namespace {

constexpr float RepathDistance = .4f;
constexpr float HurryDistance = 1.5f;
constexpr float CatchUpDistance = 4.f;
constexpr float WarpDistance = 15.f;
constexpr float LeadSeconds = .4f;
constexpr float TurnDegrees = 720.f;
constexpr float RestTurnDegrees = 360.f;

}  // namespace

TIRVAST_COMPONENT(CompanionFollower);

void CompanionFollower::Describe(Fields& fields) {
    fields.Required("leader", leader);
    fields.Optional("followOffset", followOffset);
    fields.Needs<Combatant, engine::NavAgent>(Owner());
}

void CompanionFollower::OnCreate() {
    engine::NavAgent& agent = Agent();
    agent.stoppingDistance = .2f;
    agent.acceleration = 30.f;
    agent.angularSpeed = TurnDegrees;
    agent.avoidancePriority = 60;
}

void CompanionFollower::OnEnable() {
    // Forgetting the old goal and pace keeps movement made while disabled from counting as the
    // leader's speed.
    lastGoal.reset();
    leaderPace.Restart(leader->Owner().Position());
}

void CompanionFollower::OnFrame() {
    if (!Agent().OnMesh() || Owner().Get<Combatant>()->IsExhausted) return;
    const Vec3 position = Owner().Position(), goal = Goal();
    if (glm::distance(position, leader->Owner().Position()) > WarpDistance) return AppearBesideLeader();

    leaderPace.Track(leader->Owner().Position());
    const float runSpeed = leader->moveSpeed * Owner().Get<Combatant>()->SpeedMultiplier();
    if (leaderPace.Moving() && FlatDistance(position, goal) < CatchUpDistance &&
        engine::Navigation::IsStraightWay(position, goal)) {
        SteerStraight(goal, runSpeed);
    } else {
        FollowPath(goal, runSpeed);
    }
}

void CompanionFollower::AppearBesideLeader() {
    lastGoal = engine::Navigation::Sample(Goal(), 2.f).value_or(Goal());
    Agent().Warp(*lastGoal);
    Steering::Face(Owner(), LeaderHeading());
}

Vec3 CompanionFollower::LeaderHeading() const {
    return engine::DirectionOfYaw(engine::YawOf(leader->Owner().Forward()));
}

Vec3 CompanionFollower::Goal() const {
    const Vec3 ahead = LeaderHeading();
    // With the default offset and a heading along +Z, the slot is .9 towards +X and 1.1 behind.
    // The offset's height is not used.
    return leader->Owner().Position() + glm::cross(Axis::Up, ahead) * followOffset.x + ahead * followOffset.z;
}

void CompanionFollower::SteerStraight(const Vec3& goal, float runSpeed) {
    // A leader at 4.4 with a gap of 1 the same way asks for 2.5 + 4.4 = 6.9, which a run speed of
    // 4.4 caps at 5.5.
    const Vec3 velocity = engine::ClampLength(leaderPace.Towards(Owner().Position(), goal), runSpeed * 1.25f);
    Agent().ResetPath();
    Agent().Move(velocity * Time::Delta());
    if (SquaredLength(velocity) > .04f) Steering::TurnTowards(Owner(), velocity, TurnDegrees);
    // The path was dropped above, so the next FollowPath has to set a destination even if the goal
    // has hardly moved.
    lastGoal.reset();
}

void CompanionFollower::FollowPath(Vec3 goal, float runSpeed) {
    engine::NavAgent& agent = Agent();
    const float gap = glm::distance(Owner().Position(), goal);
    // Gaps over 4 run at 1.1 times the speed, gaps over 1.5 at 1.2, and smaller ones at the plain
    // speed.
    agent.speed = runSpeed * (gap > CatchUpDistance ? 1.1f : gap > HurryDistance ? 1.2f : 1.f);
    agent.autoBraking = !leaderPace.Moving();
    // Aims where the slot will be shortly: at a pace of 4 the goal moves 1.6 ahead. The gap above
    // is measured without this lead.
    if (leaderPace.Moving()) goal += leaderPace.Velocity() * LeadSeconds;
    if (!lastGoal || glm::distance(goal, *lastGoal) > RepathDistance) agent.SetDestination(*(lastGoal = goal));
    if (agent.RemainingDistance() <= agent.stoppingDistance)
        Steering::TurnTowards(Owner(), LeaderHeading(), RestTurnDegrees);
}

}  // namespace game
