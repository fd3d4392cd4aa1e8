#pragma once

#include "game/Prelude.h"

namespace game {

/// Jolts the main camera after everything else has placed it, and takes the jolt back before they do so again.
class CameraShake final : public Component {
public:
    static constexpr int Order = 32000;

    /// It fades over `seconds`. One weaker than what is left of the present shake is dropped.
    void Begin(float metres, float seconds);
    float Strength() const;

    void OnFrame() override;
    void OnLateFrame() override;

private:
    float amplitude = 0.f, secondsLeft = 0.f, totalSeconds = 0.f;
    Ref<Entity> shaken;
    Vec3 offset{0.f};
};

}  // namespace game
