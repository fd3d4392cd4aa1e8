#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/Entity.h"

namespace engine {

class DrawList;

/// Something that cameras see while it is enabled. A subclass that overrides `Describe`, `OnEnable` or `OnDisable`
/// calls this class's too.
class Renderer : public Component {
public:
    static constexpr int Order = EngineOrder;

    /// Shared with whatever else uses it.
    std::shared_ptr<Material> material;
    /// Values that stand in for the material's on this renderer alone.
    MaterialProperties overrides;
    /// Higher is drawn later, whatever the distance.
    int sortingOrder = 0;
    /// Only opaque materials cast any.
    bool castShadows = true, receiveShadows = true;
    /// A perspective camera further away than this, in metres, leaves it out.
    float drawDistance = 10000.f;
    /// Below 1 it is drawn plainly: without outline or shadow, and a skinned mesh as if it were that much smaller.
    float detail = 1.f;

    /// Empty while there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Called for each picture that sees the bounds. The main camera's come on another thread while the main one
    /// draws the shadow map, which touches nothing but its list and the materials, meshes and shaders in it.
    virtual void Submit(DrawList& list) = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t placeInScene = 0;
};

}  // namespace engine
