#pragma once

#include "engine/render/Light.h"
#include "engine/render/renderers/Renderer.h"
#include "game/boss/arena/BossArenaConfig.h"

namespace game {

/// The curtains of mist that close an arena's gates during a fight, and the light that hangs over it.
class ArenaGates final : public Component {
public:
    explicit ArenaGates(const BossArenaConfig& cfg) : cfg(cfg) {}

    void OnCreate() override;
    void Animate(bool fighting, bool bossDead);

private:
    const BossArenaConfig& cfg;
    std::vector<Ref<engine::Renderer>> curtains;
    Ref<engine::Light> mood;
    float gateAlpha = .35f;
};

}  // namespace game
