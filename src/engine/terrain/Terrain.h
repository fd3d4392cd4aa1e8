#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/terrain/Land.h"

namespace engine {

/// Shows a land centred on its entity, which is neither turned nor scaled, and makes it solid. Each pool is drawn by
/// the child of its name, which the scene may supply with components of its own.
class Terrain final : public Renderer {
public:
    /// The enabled one, if any.
    static Terrain* Active();

    /// In the world; the point's own height does not matter.
    float HeightAt(const Vec3& point) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Land> land;

private:
    void Show(const Land::Pool& pool);
    void Show(const Land::Scatter& scatter);
};

}  // namespace engine
