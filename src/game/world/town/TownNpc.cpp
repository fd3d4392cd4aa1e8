/*
 * Sends a townsperson on strolls around the spot where they were created, with a random pause
 * between them, and feeds their walking speed to the animator. OnCreate sets up the agent and the
 * home that OnFrame and Stroll rely on.
 */
#include "game/world/town/TownNpc.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace game {
namespace {

constexpr float AngularSpeed = 240.f, Acceleration = 4.f, StoppingDistance = .1f;
constexpr int AvoidancePriority = 60;
// With a wander radius up to this, such as the default 0, the person never strolls.
constexpr float StaysPutWithin = .5f;
constexpr float ArrivalSlack = .05f;
constexpr float MeshSearchRadius = 3.f;

}  // namespace

TIRVAST_COMPONENT(TownNpc);

void TownNpc::Describe(Fields& fields) {
    fields.Needs<engine::NavAgent>(Owner());
    fields.Optional("animator", animator);
    fields.Optional("wanderRadius", wanderRadius);
    fields.Optional("walkSpeed", walkSpeed);
    fields.Optional("idleSeconds", idleSeconds);
    fields.Optional("faceYaw", faceYaw);
}

void TownNpc::OnCreate() {
    agent = Owner().Get<engine::NavAgent>();
    agent->speed = walkSpeed;
    agent->angularSpeed = AngularSpeed;
    agent->acceleration = Acceleration;
    agent->stoppingDistance = StoppingDistance;
    agent->avoidancePriority = AvoidancePriority;
    home = Owner().Position();
    // The first walk falls anywhere from now to the longest pause, so that people created together
    // do not all set off together.
    nextWalk = Time::Now() + Random().Range(0.f, idleSeconds.y);
}

void TownNpc::OnStart() {
    if (animator) animator->Play("Idle", Random().Value());
    if (faceYaw) Owner().SetYaw(*faceYaw);
}

void TownNpc::OnFrame() {
    if (!agent->OnMesh()) return;
    // Anything within .1 + .05 = .15 of the goal counts as arrived, so an agent that halts
    // slightly short is not stuck waiting.
    const bool arrived = agent->RemainingDistance() <= StoppingDistance + ArrivalSlack;
    if (wanderRadius > StaysPutWithin && arrived && Time::Now() >= nextWalk) Stroll();

    // Eased rather than copied: at 4 a second, going from 0 to 1.1 takes about .28 seconds, which
    // spares the animation sudden jumps.
    speed = engine::MoveTowards(speed, glm::length(agent->Velocity()), Acceleration * Time::Delta());
    if (animator) animator->SetFloat("Speed", speed);
}

void TownNpc::Stroll() {
    // Measured from home, not from the present position, so that many strolls do not add up to
    // wandering off.
    const Vec3 wish = home + Random().InsideUnitSphere() * wanderRadius;
    if (const auto spot = engine::Navigation::Sample(wish, MeshSearchRadius)) agent->SetDestination(*spot);
    // The pause counts from setting out, so a long walk uses it up on the way. It is also renewed
    // when no spot was found, which puts off the next try.
    nextWalk = Time::Now() + Random().Range(idleSeconds.x, idleSeconds.y);
}

}  // namespace game
