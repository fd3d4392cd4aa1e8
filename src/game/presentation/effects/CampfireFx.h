#pragma once

#include "game/Prelude.h"

namespace engine {
class Light;
}

namespace game {

/// Builds a campfire on its spot, from the logs to the smoke, and makes its light flicker.
class CampfireFx final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetBurning(true); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { SetBurning(false); }

private:
    void SetBurning(bool burning) const;
    void PlaceLight();

    float scale = 1.5f;
    float lightIntensity = 2.6f, lightRange = 17.f;

    Ref<Entity> fire;
    Ref<engine::Light> fireLight;
    float seed = 0.f;
};

}  // namespace game
