/*
 * Pairs a mesh with the material and settings that it inherits from Renderer.
 */
#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Mesh.h"

namespace engine {

/// Shows a mesh at its entity's pose.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    // `material` belongs to the base class, so it is set in the body and cannot stand in the
    // initializer list.
    MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> look) : mesh(std::move(shape)) {
        material = std::move(look);
    }

    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
};

}  // namespace engine
