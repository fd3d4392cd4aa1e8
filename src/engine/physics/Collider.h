#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace engine {

class CollisionShape;

/// A shape that rays hit, on its entity's layer. It follows the entity's pose and scale; its own measures are read
/// when the first ray after enabling is cast.
class Collider : public Component {
public:
    static constexpr int Order = EngineOrder;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// At the entity's present scale, but neither moved nor turned.
    virtual std::unique_ptr<CollisionShape> MakeShape() const = 0;

    /// The surface in the world, as three corners for each triangle, which faces outward.
    std::vector<Vec3> Triangles() const;

    /// A trigger only marks a volume: most rays pass through it, and so do walkers.
    bool trigger = false;
};

}  // namespace engine
