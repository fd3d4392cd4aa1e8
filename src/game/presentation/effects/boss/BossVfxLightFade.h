#pragma once

#include "engine/render/Light.h"
#include "game/Prelude.h"

namespace game {

/// Dims the light of its entity, and then destroys the entity.
class BossVfxLightFade final : public Component {
public:
    void Begin(float intensity, float seconds) { Run(Fade(intensity, std::max(seconds, .05f))); }

private:
    Routine Fade(float from, float seconds) {
        co_await Over(seconds,
                      [&](float u) { Owner().Get<engine::Light>()->intensity = from * (1.f - u) * (1.f - u); });
        Owner().Destroy();
    }
};

}  // namespace game
