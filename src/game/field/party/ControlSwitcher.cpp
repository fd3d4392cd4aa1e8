/*
 * Routes the player's steering to the tamer or to the partner that is out, and keeps the idle
 * tamer trailing. SetControl checks a request and hands it to Bind, which builds or drops the
 * PartnerMover; whether that mover exists is the whole record of who is steered. OnFrame follows
 * swaps, falls back to the tamer once the partner can no longer be targeted, and otherwise drives
 * the mover, the tamer and the ring.
 */
#include "game/field/party/ControlSwitcher.h"

#include "engine/navigation/Navigation.h"
#include "game/field/combat/Combatant.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

constexpr float TamerFollowDistance = 2.4f, TamerFollowSlack = .6f;
constexpr float TamerRunGap = 5.f, TamerWarpGap = 18.f;
constexpr float WarpSearchRadius = 3.f;
constexpr double RepathSeconds = .3;
constexpr float RingHeight = .03f, RingDegreesPerSecond = 90.f;

bool Steerable(const Entity* body) {
    return body && body->Get<Combatant>()->IsTargetable();
}

}  // namespace

TIRVAST_COMPONENT(ControlSwitcher);

void ControlSwitcher::Describe(Fields& fields) {
    fields.Required("tamerMotor", tamerMotor);
    fields.Required("party", party);
    fields.Required("followCamera", followCamera);
    fields.Required("controlRing", controlRing);
    fields.Shown("current", Current());
}

void ControlSwitcher::OnCreate() {
    instance = this;
    controlRing->SetActive(false);
}

void ControlSwitcher::OnFrame() {
    if (!IsPartner() || party->IsSwapping()) return;
    // After a swap the mover still holds the previous body, so control passes to the new one as
    // soon as it is shown. Bind is called directly because SetControl would return early, the
    // target being Partner already.
    if (Entity* out = party->ActiveBody(); out && out != PartnerBody() && out->ActiveInHierarchy()) Bind(out);
    if (!Steerable(PartnerBody())) {
        SetControl(ControlTarget::Tamer);
        return GameMessages::Post("คู่หูหมดแรง กลับมาควบคุมเทมเมอร์",
                                  "Your partner is exhausted. Back to controlling the Tamer");
    }

    partnerMover->Tick();
    TamerFollowsPartner();
    controlRing->SetActive(true);
    controlRing->SetPosition(PartnerBody()->Position() + Axis::Up * RingHeight);
    controlRing->SetRotation(Euler(0.f, RingDegreesPerSecond * Time::Delta(), 0.f) * controlRing->Rotation());
}

IMover& ControlSwitcher::Mover() {
    if (IsPartner()) return *partnerMover;
    return *tamerMotor;
}

bool ControlSwitcher::CanControlPartner() const {
    return !party->IsSwapping() && Steerable(party->ActiveBody());
}

bool ControlSwitcher::SetControl(ControlTarget target) {
    if (target == Current()) return true;
    const bool toPartner = target == ControlTarget::Partner;
    if (toPartner && !CanControlPartner()) {
        GameMessages::Post("ตอนนี้ยังควบคุมคู่หูไม่ได้", "You can't control your partner right now");
        return false;
    }
    if (toPartner) tamerMotor->Stop();
    Bind(toPartner ? party->ActiveBody() : nullptr);
    return true;
}

void ControlSwitcher::Bind(Entity* body) {
    // Dropping the mover gives its body back to the follower. With a null body this alone returns
    // control to the tamer, whom ControlledTransform then yields for the camera.
    partnerMover.reset();
    controlRing->SetActive(false);
    if (body) {
        partnerMover.emplace(*body, *tamerMotor);
        partnerPace.Restart(body->Position());
    }
    followCamera->follow = ControlledTransform();
}

// Aims for a spot 2.4 behind the partner. Beyond a gap of 18 the tamer warps; near a moving
// partner with a straight way it is steered each frame; otherwise it stops below 2.4 and walks a
// path above 3. Between 2.4 and 3 its last order stands, so it does not flicker between walking
// and stopping.
void ControlSwitcher::TamerFollowsPartner() {
    const Vec3 partner = PartnerBody()->Position(), tamer = tamerMotor->Owner().Position();
    const Vec3 goal = partner - engine::DirectionOfYaw(PartnerBody()->Yaw()) * TamerFollowDistance;
    const float gap = FlatDistance(partner, tamer);
    if (gap > TamerWarpGap) {
        if (const auto landing = engine::Navigation::Sample(goal, WarpSearchRadius)) tamerMotor->Agent().Warp(*landing);
        return;
    }

    partnerPace.Track(partner);
    if (partnerPace.Moving() && FlatDistance(tamer, goal) < TamerRunGap &&
        engine::Navigation::IsStraightWay(tamer, goal)) {
        // The floor of .01 keeps a tamer whose current speed is zero from causing a division by
        // zero.
        tamerMotor->MoveDirection(partnerPace.Towards(tamer, goal) / std::max(tamerMotor->CurrentSpeed(), .01f));
    } else if (gap < TamerFollowDistance) {
        tamerMotor->Stop();
    } else if (gap > TamerFollowDistance + TamerFollowSlack &&
               (Time::Now() >= nextTamerRepath || glm::distance(goal, lastTamerGoal) > 1.f)) {
        nextTamerRepath = Time::Now() + RepathSeconds;
        // A failed MoveTo keeps the old goal, so a spot more than 1 away from it is tried again
        // next frame without waiting for RepathSeconds.
        lastTamerGoal = tamerMotor->MoveTo(goal).value_or(lastTamerGoal);
    }
}

}  // namespace game
