#pragma once

#include "game/Prelude.h"

namespace engine {
class Light;
}

namespace game {

/// Lights the `Light` beside it from dusk to dawn, up to the intensity that it was authored with.
class NightLamp final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<engine::Light> light;
    float fullIntensity = 0.f;
};

}  // namespace game
