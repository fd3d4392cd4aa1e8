#pragma once

#include "engine/render/renderers/Renderer.h"
#include "game/field/eggs/HatcheryController.h"

namespace game {

/// Shows one nest once the player has it, and its egg, which pulses faster and brighter as it ripens.
class NestView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowEgg(const Egg& record, base::Ticks now);

    int nestIndex = 0;
    Ref<Entity> pedestal, egg;

    Ref<engine::Renderer> eggRenderer;
    Vec3 eggBasePos{0.f};
};

}  // namespace game
