/*
 * Reads the stick first and the pointer second in each frame, and passes the results to the mover
 * of whoever is controlled, to the camera rig and to the tamer's combat. A tap is cast into the
 * world as a ray, and what it meets decides between shopping, targeting and walking. Walking by
 * hand also loosens the hold that combat has on the tamer.
 */
#include "game/field/input/TamerInputController.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/movement/IsoCameraRig.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/world/town/ShopKeeper.h"

namespace game {
namespace {

constexpr float StickDeadZone = .1f;
constexpr float RotateDegreesPerDp = .35f, TiltDegreesPerDp = .25f;
constexpr float PinchZoomPerDp = .07f, WheelZoomStep = 2.5f;
constexpr float TapReach = 300.f;
constexpr float MarkerHeight = .03f, MarkerSeconds = .45f;
constexpr Vec3 MarkerFirstScale{1.2f, .02f, 1.2f}, MarkerLastScale{.2f, .02f, .2f};

}  // namespace

TIRVAST_COMPONENT(TamerInputController);

void TamerInputController::Describe(Fields& fields) {
    fields.Required("control", control);
    fields.Required("cameraRig", cameraRig);
    fields.Required("tapMarker", tapMarker);
    fields.Needs<TamerCombat>(Owner());
}

void TamerInputController::OnCreate() {
    combat = Owner().Get<TamerCombat>();
}

void TamerInputController::OnFrame() {
    Steer();
    const Gesture gesture = gestures.Read();
    Orbit(gesture);
    if (gesture.tap) TapWorld(*gesture.tap);
}

void TamerInputController::OnDisable() {
    moveAction.Disable();
    // Forgets a press under way, so one that began before the controls were taken away can't end
    // as a tap after they return.
    gestures = {};
}

void TamerInputController::Steer() {
    const Vec2 stick = moveAction.Value();
    if (glm::length(stick) < StickDeadZone) return;
    NoteManualMove();
    // The stick is read relative to the camera, so up on the stick leads away from the viewer
    // however the rig is turned.
    control->Mover().MoveDirection(stick.x * cameraRig->PlanarRight() + stick.y * cameraRig->PlanarForward());
}

void TamerInputController::Orbit(const Gesture& gesture) {
    cameraRig->Rotate(gesture.drag.x * RotateDegreesPerDp);
    if (gesture.drag.y != 0.f) cameraRig->Tilt(-gesture.drag.y * TiltDegreesPerDp);
    // Spreading the fingers by 10 points gives .7 and a wheel step 2.5. The sum is negated for the
    // rig, as is the vertical drag above.
    const float closer = gesture.spread * PinchZoomPerDp + gesture.wheel * WheelZoomStep;
    if (closer != 0.f) cameraRig->Zoom(-closer);
}

void TamerInputController::TapWorld(Vec2 point) {
    const engine::Camera* camera = engine::Camera::Main();
    const auto hit = camera ? engine::Physics::Raycast(camera->ScreenRay(point), TapReach) : std::nullopt;
    if (!hit) return;

    const Entity& touched = hit->collider->Owner();
    // The keeper is looked for before any fighter, and in the parents too, because the ray may
    // meet a collider on a child. The target is dropped first so that the walk to the shop isn't
    // contested by a fight.
    if (auto* keeper = touched.GetInParents<ShopKeeper>()) {
        combat->ClearTarget();
        WalkTo(keeper->Owner().Position());
        keeper->RequestOpen(Owner());
    } else if (auto* fighter = touched.GetInParents<Combatant>(); combat->Self().IsEnemyOf(fighter)) {
        combat->SetTarget(fighter);
    } else {
        // A fighter that is no enemy ends up here as well, and the walk goes to the point that was
        // hit on it.
        NoteManualMove();
        WalkTo(hit->point);
    }
}

void TamerInputController::NoteManualMove() {
    // With the partner under control the tamer's target is dropped altogether; otherwise just the
    // approach is cancelled.
    control->IsPartner() ? combat->ClearTarget() : combat->CancelApproach();
}

void TamerInputController::WalkTo(const Vec3& point) {
    // The marker goes to the destination that the mover settled on, which need not be the tapped
    // point, and stays away if there is none.
    if (const auto destination = control->Mover().MoveTo(point)) marking = Run(ShowMarker(*destination));
}

Routine TamerInputController::ShowMarker(Vec3 destination) {
    tapMarker->SetPosition(destination + engine::Axis::Up * MarkerHeight);
    tapMarker->SetActive(true);
    co_await Over(MarkerSeconds, [this](float u) {
        // Shrinks fast and then slowly: halfway through the time the factor is .75, and the width
        // has gone from 1.2 to .45.
        tapMarker->SetLocalScale(Lerp(MarkerFirstScale, MarkerLastScale, u * (2.f - u)));
    });
    tapMarker->SetActive(false);
}

}  // namespace game
