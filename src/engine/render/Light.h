#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Entity.h"

namespace engine {

enum class LightType { Point, Directional };

/// A lamp, or a light from far away that shines along its entity's +z. The two brightest directional lights count.
class Light final : public Component {
public:
    static constexpr int Order = EngineOrder;

    LightType type = LightType::Point;
    Color color;
    float intensity = 1.f;
    /// Where a point light ends, in metres.
    float range = 10.f;
    /// Only the brightest directional light casts any.
    bool shadows = false;
    float shadowStrength = 1.f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
