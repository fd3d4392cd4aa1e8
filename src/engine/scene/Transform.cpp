/*
 * Computes world poses lazily: a change marks a transform and those below it stale, and the next
 * read places it again after its parents. Setters given an equal value mark nothing, so the pose
 * version holds.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

void Transform::SetLocalPosition(const Vec3& position) {
    if (localPosition == position) return;
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (localRotation == rotation) return;
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (localScale == scale) return;
    localScale = scale;
    MarkStale();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(above ? above->ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's turn: for a world yaw of 120 under a parent at 90, the
    // local yaw is 30. Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(above ? glm::conjugate(above->Rotation()) * rotation : rotation));
}

Vec3 Transform::ToLocal(const Vec3& worldPoint) const {
    const Vec3 local = TransformPoint(glm::affineInverse(WorldMatrix()), worldPoint);
    // A zero scale has no inverse, so the result would not be finite.
    return IsFinite(local) ? local : Vec3(0.f);
}

void Transform::AttachTo(Transform* newParent) {
    if (above) std::erase(above->below, this);
    above = newParent;
    if (above) above->below.push_back(this);
    MarkStale();
}

void Transform::Place() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    if (above) {
        const WorldPose& outer = above->Placed();
        // `Placed` brings the parent up to date before its pose is used.
        world = {outer.matrix * local, outer.rotation * localRotation, outer.scale * localScale, world.version + 1};
    } else {
        world = {local, localRotation, localScale, world.version + 1};
    }
    stale = false;
}

// Placing a transform places its parents first, so everything below a stale one is stale already.
void Transform::MarkStale() {
    if (stale) return;
    stale = true;
    for (Transform* child : below) child->MarkStale();
}

}  // namespace engine
