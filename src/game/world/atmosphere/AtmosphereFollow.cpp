/*
 * Moves its entity in the late step to the main camera, or to the target when no camera is used,
 * and leaves it alone without either.
 */
#include "game/world/atmosphere/AtmosphereFollow.h"

#include "engine/render/Camera.h"

namespace game {

TIRVAST_COMPONENT(AtmosphereFollow);

void AtmosphereFollow::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("followCamera", followCamera);
    fields.Optional("keepHeight", keepHeight);
}

void AtmosphereFollow::OnLateFrame() {
    const engine::Camera* camera = followCamera ? engine::Camera::Main() : nullptr;
    if (!camera && !target) return;
    Vec3 place = camera ? camera->Owner().Position() : target->Position();
    // An authored height of 5 stays 5 under a camera, but becomes 25 over a target at 20.
    if (keepHeight) place.y = camera ? height : place.y + height;
    Owner().SetPosition(place);
}

}  // namespace game
