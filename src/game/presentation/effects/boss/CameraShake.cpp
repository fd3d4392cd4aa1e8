/*
 * Adds a random offset to the main camera late in the frame and subtracts that same offset at the
 * next `OnFrame`, so jolts never pile up.
 */
#include "game/presentation/effects/boss/CameraShake.h"

#include "engine/render/Camera.h"

namespace game {

void CameraShake::Begin(float metres, float seconds) {
    // Compares with what is left: .4 m at half time counts as .2, so .1 is dropped and .3 takes
    // over.
    if (metres < Strength()) return;
    amplitude = metres;
    secondsLeft = totalSeconds = seconds;
}

float CameraShake::Strength() const {
    return amplitude * Clamp01(secondsLeft / std::max(totalSeconds, .01f));
}

void CameraShake::OnFrame() {
    if (shaken) shaken->SetPosition(shaken->Position() - offset);
    shaken = nullptr;
}

void CameraShake::OnLateFrame() {
    if (secondsLeft <= 0.f) return;
    secondsLeft -= Time::Delta();
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;

    const auto jolt = [this] { return Random().Range(-Strength(), Strength()); };
    offset = Vec3{jolt(), jolt(), jolt()};
    shaken = camera->Owner();
    shaken->SetPosition(shaken->Position() + offset);
}

}  // namespace game
