#include "game/field/movement/CameraAnchor.h"

namespace game {
namespace {

constexpr float GlideSharpness = 7.f;
constexpr float TeleportDistance = 6.f;
constexpr float SnapIfFartherThan = 40.f;
constexpr float NearGoalDistance = 2.f;
constexpr float ArrivedDistance = .05f;

}  // namespace

void CameraAnchor::Move(float seconds) {
    AdoptTarget();
    if (!anchor) return;
    const Vec3 position = anchor->Position();
    const Vec3 goal = focusPoint.value_or(followTarget ? followTarget->Position() : position);
    const Vec3 previousGoal = std::exchange(lastGoal, goal);

    // Only a goal that leaps while the anchor was already close to it counts as a teleport; an
    // anchor still gliding from afar does not.
    const bool teleported = !Focusing() && glm::distance(goal, previousGoal) > TeleportDistance &&
                            glm::distance(position, previousGoal) < NearGoalDistance;
    if (teleported || (gliding && glm::distance(position, goal) > SnapIfFartherThan)) return SnapTo(goal);

    const Vec3 eased = Lerp(position, goal, engine::EaseShare(GlideSharpness, seconds));
    // While focusing the flag stays set, so the anchor keeps easing.
    if (!Focusing() && glm::distance(eased, goal) < ArrivedDistance) gliding = false;
    anchor->SetPosition(gliding ? eased : goal);
}

void CameraAnchor::Focus(std::optional<Vec3> point) {
    AdoptTarget();
    focusPoint = point;
    gliding = true;
}

void CameraAnchor::Release() {
    if (anchor) anchor->Destroy();
}

void CameraAnchor::AdoptTarget() {
    if (camera->follow && camera->follow != anchor) {
        if (followTarget) gliding = true;
        followTarget = camera->follow;
    }
    if (!anchor && followTarget) {
        anchor = Entity::Create("~CameraAnchor");
        anchor->SetPosition(lastGoal = followTarget->Position());
    }
    // Any other value found here later is therefore a newly assigned target.
    camera->follow = anchor;
}

void CameraAnchor::SnapTo(const Vec3& goal) {
    // The jump must be reported before the anchor moves, or the difference would be zero.
    camera->NoteTargetJumped(*anchor, goal - anchor->Position());
    anchor->SetPosition(goal);
    gliding = false;
}

}  // namespace game
