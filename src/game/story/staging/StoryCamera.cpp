/*
 * Holds the main camera on a shot while enabled, with the camera brain switched off until
 * OnDisable. Cut and Go change the shot, and OnLateFrame writes it to the camera.
 */
#include "game/story/staging/StoryCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

void EnableBrain(bool enabled) {
    if (const auto* camera = engine::Camera::Main()) camera->Owner().Get<engine::CameraBrain>()->SetEnabled(enabled);
}

}  // namespace

void StoryCamera::OnEnable() {
    EnableBrain(false);
}

void StoryCamera::OnLateFrame() {
    const Vec3 sway = Vec3(.05f, .03f, .05f) * glm::sin(Vec3(.31f, .23f, .17f) * static_cast<float>(Time::Now()));
    engine::Camera& camera = *engine::Camera::Main();
    camera.Owner().SetPosition(shot.position + sway);
    // Aimed without the sway, so the camera drifts by at most .05 an axis but never turns with it.
    camera.Owner().SetRotation(engine::LookRotation(shot.look - shot.position));
    camera.fieldOfView = shot.fieldOfView;
}

void StoryCamera::OnDisable() {
    EnableBrain(true);
}

void StoryCamera::Cut(const Shot& to) {
    // A move still running would overwrite the new shot.
    move = {};
    shot = to;
}

void StoryCamera::Go(const Shot& to, float seconds) {
    move = Run(Over(seconds, [this, from = shot, to](float u) {
        const float eased = SmoothStep(u);
        shot = {Lerp(from.position, to.position, eased), Lerp(from.look, to.look, eased),
                Lerp(from.fieldOfView, to.fieldOfView, eased)};
    }));
}

}  // namespace game
