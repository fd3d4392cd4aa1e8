#pragma once

#include "game/Prelude.h"
#include "game/world/atmosphere/GlowingMaterials.h"

namespace game {

/// Gives a map its own air on top of what the sky has just set, and makes its glowing things pulse.
class SceneMood : public Component {
public:
    static constexpr int Order = -20;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override { lume.Release(); }

protected:
    struct Look {
        Color fogTint;
        float fogTintAmount, fogNightDimming;
        /// Whatever the weather is.
        float fogStart, fogEnd;
        Color ambientTint;
        float ambientMul, sunMul;
        float lumeDay, lumeNight;
        float pulse, pulseRate, flicker;
    };

    explicit SceneMood(const Look& look) : look(look) {}

private:
    Look look;
    GlowingMaterials lume;
};

class ForestMood final : public SceneMood {
public:
    ForestMood();
};

class VolcanoMood final : public SceneMood {
public:
    VolcanoMood();
};

}  // namespace game
