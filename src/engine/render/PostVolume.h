#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// What is done to the finished picture of the world.
struct PostEffects {
    /// The enabled volumes, laid over these defaults in order of priority.
    static PostEffects Current();

    /// In stops: 1 doubles the light.
    float exposure = 0.f;
    Color colorFilter;
    float vignetteIntensity = .16f, vignetteSmoothness = .6f;
    float bloomIntensity = 1.f;
    /// At 1 only what glows blooms; below it, so does all that is brighter than this.
    float bloomThreshold = 1.f;
    /// How far the bloom spreads, from 0 to 1.
    float bloomScatter = .5f;
};

/// Draws the post effects that it sets towards its own values, by its weight.
class PostVolume final : public Component {
public:
    static constexpr int Order = EngineOrder;

    int priority = 0;
    float weight = 1.f;

    std::optional<float> exposure;
    std::optional<Color> colorFilter;
    std::optional<float> vignetteIntensity, vignetteSmoothness;
    std::optional<float> bloomIntensity, bloomThreshold, bloomScatter;

    void ApplyTo(PostEffects& effects) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
