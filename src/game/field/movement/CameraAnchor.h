#pragma once

#include "engine/camera/VirtualCamera.h"
#include "game/Prelude.h"

namespace game {

/// The point that the field camera really follows. Whatever the camera is told to follow, the anchor takes its place
/// and glides there, so that a change of target is never a cut, while a teleport always is.
class CameraAnchor {
public:
    explicit CameraAnchor(engine::VirtualCamera& camera) : camera(camera) {}

    void Move(float seconds);

    /// Glides to a point and stays there; with none, back to the target.
    void Focus(std::optional<Vec3> point);
    bool Focusing() const { return focusPoint.has_value(); }
    bool AtRest() const { return !gliding && !Focusing(); }

    /// Takes the point out of the world, for a rig that goes.
    void Release();

private:
    void AdoptTarget();
    void SnapTo(const Vec3& goal);

    Ref<engine::VirtualCamera> camera;
    Ref<Entity> anchor, followTarget;
    std::optional<Vec3> focusPoint;
    Vec3 lastGoal{0.f};
    bool gliding = false;
};

}  // namespace game
