#pragma once

#include <cstdint>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace engine {

/// Carves an upright cylinder, standing on its entity, out of the navigation mesh for as long as it is enabled.
class NavObstacle final : public Component {
public:
    static constexpr int Order = EngineOrder;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float radius = .5f;
    float height = 2.f;

private:
    friend class NavSpace;

    void Carve();
    void Fill();

    std::uint32_t hole = 0;
    Vec3 carvedAt{0.f};
};

}  // namespace engine
