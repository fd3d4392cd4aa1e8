/*
 * Moves a boss with its navigation agent and turns it by writing the root's rotation, because the
 * agent's own turning rate is set to zero. Chase picks between walking and standing and remembers
 * its choice, while the other moves act at once on what they are given. Without a mesh under the
 * agent, pushes and placements set the root's position directly. The turns are scaled by frame
 * time, so a steady turn needs a call in every frame.
 */
#include "game/boss/behaviour/body/BossMotor.h"

namespace game {
namespace {

using engine::LookRotation, engine::RotateTowards;

constexpr float StartWalkingAt = 5.f, StopWalkingAt = 3.9f;
constexpr float SnapDistance = .2f;
constexpr float TurnRate = 4.5f, FastestTurn = 200.f;

// Compares the squared length, so directions shorter than about .03 leave the facing alone.
bool HasDirection(const Vec3& vector) {
    return SquaredLength(vector) >= .001f;
}

}  // namespace

BossMotor::BossMotor(Entity& root, float radius)
    : root(root), agent(root.Add<engine::NavAgent>()), home(root.Position()), homeRot(root.Rotation()) {
    agent->radius = radius;
    agent->acceleration = 6.5f;
    agent->angularSpeed = 0.f;
    agent->stoppingDistance = .2f;
    agent->avoidsOthers = false;
}

float BossMotor::GroundSpeed() const {
    return agent->OnMesh() ? glm::length(Flat(agent->Velocity())) : 0.f;
}

void BossMotor::Chase(const Vec3& point, float speed) {
    // The limit depends on the last answer: at a distance of 4.5 a standing boss stays put and a
    // walking one walks on.
    walking = FlatDistance(Position(), point) > (walking ? StopWalkingAt : StartWalkingAt);
    if (walking)
        WalkTo(point, speed);
    else
        StopMoving();
}

void BossMotor::WalkTo(const Vec3& point, float speed) const {
    agent->stopped = false;
    agent->speed = speed;
    agent->SetDestination(point);
}

void BossMotor::StopMoving() const {
    agent->stopped = true;
    agent->ResetPath();
}

bool BossMotor::Push(const Vec3& step) const {
    const Vec3 from = Position();
    if (agent->OnMesh())
        agent->Move(step);
    else
        root->SetPosition(from + step);
    // A step of 1 that moves the boss by only .4 counts as blocked. A zero step counts as free.
    return glm::distance(from, Position()) >= glm::length(step) / 2.f;
}

void BossMotor::SnapTo(const Vec3& position, float yaw) const {
    if (FlatDistance(Position(), position) > SnapDistance) Place(position);
    root->SetYaw(yaw);
}

void BossMotor::GoHome() const {
    root->SetRotation(homeRot);
    StopMoving();
    Place(home);
}

void BossMotor::Place(const Vec3& position) const {
    if (agent->OnMesh())
        agent->Warp(position);
    else
        root->SetPosition(position);
}

void BossMotor::Face(const Vec3& direction, float degreesPerSecond) const {
    if (!HasDirection(direction)) return;
    root->SetRotation(RotateTowards(root->Rotation(), LookRotation(direction), degreesPerSecond * Time::Delta()));
}

void BossMotor::FaceSmooth(const Vec3& direction) const {
    if (!HasDirection(direction)) return;
    const Quat from = root->Rotation();
    const Quat eased = engine::Slerp(from, LookRotation(direction), engine::EaseShare(TurnRate, Time::Delta()));
    // Caps the easing, which would otherwise whip round fast on a large angle.
    root->SetRotation(RotateTowards(from, eased, FastestTurn * Time::Delta()));
}

}  // namespace game
