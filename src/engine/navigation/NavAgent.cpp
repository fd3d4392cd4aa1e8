#include "engine/navigation/NavAgent.h"

#include "engine/fields/Fields.h"
#include "engine/navigation/Crowding.h"
#include "engine/navigation/NavRoute.h"
#include "engine/navigation/NavSpace.h"
#include "engine/platform/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// How far from the mesh an agent may be put and still find it.
constexpr float PlacingReach = 3.f;
/// How far from the mesh a destination may be; the short reach is tried first, as it is much the cheaper.
constexpr std::array GoalReaches{1.f, 30.f};
/// A destination that stays this near to the last one searched for is followed without a new search for a while.
constexpr float NudgeRange = 4.f;
constexpr double SearchSeconds = .5;
constexpr float ArrivalSlack = .03f;
/// The fastest that an agent is pushed out of another.
constexpr float PushSpeed = 8.f;
constexpr float SlowestTurningSpeed = .1f;

}  // namespace

TIRVAST_COMPONENT(NavAgent);

bool NavAgent::Search::Aged() const {
    return Time::Now() >= time + SearchSeconds;
}

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("acceleration", acceleration);
    fields.Optional("angularSpeed", angularSpeed);
    fields.Optional("stoppingDistance", stoppingDistance);
    fields.Optional("autoBraking", autoBraking);
    fields.Optional("radius", radius);
    fields.Optional("avoidsOthers", avoidsOthers);
    fields.Optional("avoidancePriority", avoidancePriority);
    fields.Shown("onMesh", route != nullptr);
    fields.Shown("hasPath", hasPath);
    fields.Shown("velocity", velocity);
}

void NavAgent::OnEnable() {
    Service<NavSpace>().agents.push_back(this);
    Place();
}

void NavAgent::OnDisable() {
    std::erase(Service<NavSpace>().agents, this);
    LeaveMesh();
    stopped = false;
}

bool NavAgent::OnMesh() {
    if (ActiveAndEnabled() && placedAt != Owner().Position()) Place();
    return route != nullptr;
}

void NavAgent::Place() {
    LeaveMesh();
    NavTiles* tiles = Service<NavSpace>().Tiles();
    if (const auto point = tiles ? tiles->Nearest(Owner().Position(), PlacingReach) : std::nullopt) {
        route = std::make_unique<NavRoute>(*tiles, *point);
        Owner().SetPosition(point->position);
    }
    placedAt = Owner().Position();
}

void NavAgent::LeaveMesh() {
    route.reset();
    placedAt.reset();
    search.reset();
    hasPath = false;
    drive = travelled = velocity = Vec3(0.f);
}

void NavAgent::RecoverFromCarving() {
    if (route && route->Intact()) return;
    const auto [hadPath, oldDrive] = std::pair(hasPath, drive);
    Place();
    if (route && hadPath && Plan()) drive = oldDrive;
}

bool NavAgent::SetDestination(const Vec3& point) {
    if (!OnMesh() || !IsFinite(point)) return false;
    // One who was steered by `Move` takes its pace along.
    if (!hasPath && glm::dot(velocity, point - route->Position()) > 0.f) drive = ClampLength(velocity, speed);
    const Vec3 previous = std::exchange(destination, point);
    if (!search || glm::distance(search->goal, point) > NudgeRange) return Plan();
    if ((point != previous || !hasPath) && search->Aged()) return Plan();
    if (point != previous) route->NudgeEnd(point);
    hasPath = true;
    return true;
}

bool NavAgent::Plan() {
    for (const float reach : GoalReaches) {
        const auto goal = Service<NavSpace>().Tiles()->Nearest(destination, reach);
        if (!goal) continue;
        route->Plan(*goal);
        search = Search{destination, Time::Now()};
        return hasPath = true;
    }
    ResetPath();
    return false;
}

void NavAgent::ResetPath() {
    hasPath = false;
    search.reset();
    if (route) route->Clear();
}

float NavAgent::RemainingDistance() const {
    return hasPath ? route->Length() : 0.f;
}

void NavAgent::Move(const Vec3& offset) {
    if (!OnMesh() || !IsFinite(offset)) return;
    if (!hasPath) {
        drive = Vec3(0.f);
        search.reset();
    }
    Advance(offset);
}

bool NavAgent::Warp(const Vec3& point) {
    Owner().SetPosition(point);
    placedAt.reset();
    return OnMesh();
}

void NavAgent::Advance(const Vec3& offset) {
    const Vec3 from = route->Position();
    route->Move(offset);
    // Without a path the route would only grow into a trail back to where the last one ended.
    if (!search) route->Clear();
    travelled += Flat(route->Position() - from);
    Owner().SetPosition(route->Position());
    placedAt = Owner().Position();
}

Walker NavAgent::AsWalker() {
    const bool moving = (hasPath && !stopped) || travelled != Vec3(0.f);
    return {this, route->Position(), radius, avoidancePriority, avoidsOthers, moving};
}

void NavAgent::Step(const Walker& self, std::span<const Walker> crowd) {
    const float seconds = Time::Delta();
    // A nudged end may have caught on an edge; a search puts that right.
    if (hasPath && search->goal != destination && search->Aged()) Plan();
    const bool walking = hasPath && !stopped;
    const Vec3 corner = walking ? route->NextCorner() : self.position;
    const Crowding crowding = Crowding::Around(self, crowd, corner, walking ? route->End() : self.position);

    const Vec3 heading = Normalized(Normalized(Flat(corner - self.position)) + crowding.swerve);
    drive = MoveTowards(drive, heading * WantedSpeed(), acceleration * seconds);
    if (walking && crowding.endTaken) drive = Vec3(0.f);
    Vec3 step = drive * seconds;
    if (walking) step = ClampLength(step, FlatDistance(self.position, route->End()));
    step += ClampLength(crowding.push, PushSpeed * seconds);
    if (step != Vec3(0.f)) Advance(step);
    velocity = std::exchange(travelled, Vec3(0.f)) / seconds;
    if (!walking) return;

    if (angularSpeed > 0.f && glm::length(drive) > SlowestTurningSpeed)
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(drive), angularSpeed * seconds));
    const float near = stoppingDistance + ArrivalSlack;
    if (crowding.endTaken || (FlatDistance(route->Position(), route->End()) <= near && route->Length() <= near))
        Arrive();
}

float NavAgent::WantedSpeed() const {
    if (!hasPath || stopped) return 0.f;
    const float brakingDistance = speed * speed / (2.f * acceleration) + stoppingDistance;
    if (!autoBraking || FlatDistance(route->Position(), route->End()) > brakingDistance) return speed;
    return std::min(speed, std::sqrt(2.f * acceleration * std::max(route->Length() - stoppingDistance, 0.f)));
}

// The search is kept: a chaser that asks again for a goal out of reach must not search the whole map each frame.
void NavAgent::Arrive() {
    hasPath = false;
    if (autoBraking) drive = Vec3(0.f);
}

}  // namespace engine
