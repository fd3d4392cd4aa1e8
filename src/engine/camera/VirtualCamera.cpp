/*
 * Lists a virtual camera in the roster while it is enabled, and moves its entity after the target.
 * `tracked` carries the smoothed point from one `Track` to the next; when it is empty, the next
 * step lands on the goal.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/fields/Fields.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(VirtualCamera);

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("priority", priority);
    fields.Optional("fieldOfView", lens.fieldOfView);
    fields.Optional("nearPlane", lens.nearPlane);
    fields.Optional("farPlane", lens.farPlane);
    fields.Optional("follow", follow);
    fields.Optional("followOffset", followOffset);
    fields.Optional("distance", distance);
    fields.Optional("damping", damping);
}

void VirtualCamera::OnEnable() {
    auto& cameras = Service<Roster>().cameras;
    cameras.insert(cameras.begin(), this);
    tracked.reset();
}

void VirtualCamera::OnDisable() {
    std::erase(Service<Roster>().cameras, this);
}

void VirtualCamera::NoteTargetJumped(const Entity& target, const Vec3& displacement) {
    // Shifting the point keeps the lag: at 4 behind a goal at 5, a jump by 100 gives 104 behind
    // 105.
    if (tracked && follow.Get() == &target) *tracked += displacement;
}

void VirtualCamera::Track(float seconds) {
    if (!follow) return;
    const Vec3 goal = follow->Position() + followOffset;
    // The test of `damping` also keeps zero out of the division.
    tracked = tracked && damping > 0.f ? Lerp(*tracked, goal, EaseShare(1.f / damping, seconds)) : goal;
    Owner().SetPosition(*tracked - Owner().Forward() * distance);
}

}  // namespace engine
