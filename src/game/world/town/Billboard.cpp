/*
 * Each late frame turns its entity to look along the line from the main camera to itself; without
 * a camera it keeps its rotation.
 */
#include "game/world/town/Billboard.h"

#include "engine/render/Camera.h"

namespace game {

TIRVAST_COMPONENT(Billboard);

void Billboard::OnLateFrame() {
    if (const engine::Camera* camera = engine::Camera::Main())
        Owner().SetRotation(engine::LookRotation(Owner().Position() - camera->Owner().Position()));
}

}  // namespace game
