#pragma once

#include "engine/camera/CameraBrain.h"
#include "game/Prelude.h"
#include "game/field/movement/CameraAnchor.h"

namespace game {

/// The field camera: an orbit round whoever is steered, which looks down more steeply the further out it is zoomed.
class IsoCameraRig final : public Component {
public:
    static constexpr int Order = engine::CameraBrain::RigOrder;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override { anchor->Release(); }

    Vec3 PlanarForward() const { return engine::DirectionOfYaw(yaw); }
    Vec3 PlanarRight() const { return engine::DirectionOfYaw(yaw + 90.f); }
    float Distance() const { return distance; }

    /// Positive zooms out.
    void Zoom(float metres) { targetDistance = std::clamp(targetDistance + metres, minDistance, maxDistance); }
    void Rotate(float degrees) { targetYaw += degrees; }
    void Tilt(float degrees);

    /// Frames two points until `EndFocus`, holding the pitch and never zooming in.
    void BeginFocus(const Vec3& tamerPos, const Vec3& otherPos);
    void EndFocus();

    float minDistance = 3.5f, maxDistance = 34.f;
    float targetDistance = 0.f, targetYaw = 0.f;

private:
    void ApplyPose();

    float startDistance = 14.f, startYaw = 45.f;
    float distance = 0.f, yaw = 0.f, tilt = 0.f, targetTilt = 0.f;
    std::optional<CameraAnchor> anchor;
    float savedDistanceTarget = 0.f;
    bool pitchLocked = false;
    float lockedPitch = 0.f, lastPitch = 50.f, pitchLockWeight = 0.f;
};

}  // namespace game
