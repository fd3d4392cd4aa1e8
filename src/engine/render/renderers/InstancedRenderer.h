#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/renderers/Renderer.h"

namespace engine {

/// Shows many copies of one mesh, such as a wood's trees or a meadow's grass. Each has its own level of detail, and
/// shrinks away as it nears the draw distance.
class InstancedRenderer final : public Renderer {
public:
    /// The copies stand in world space, whatever the entity's pose. A copy of the entity starts without any.
    void SetInstances(std::shared_ptr<Mesh> shape, std::span<const MeshInstance> instances);

    Bounds WorldBounds() const override { return bounds; }
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    struct Placed {
        MeshInstance instance;
        Bounds bounds;
        float scale;
    };

    /// The copies on one square of ground.
    struct Chunk {
        Bounds bounds;
        std::vector<Placed> copies;
    };

    void SubmitChunk(const Chunk& chunk, DrawList& list);

    std::shared_ptr<Mesh> mesh;
    std::vector<Chunk> chunks;
    Bounds bounds;
    std::vector<std::vector<MeshInstance>> byLevel;
};

}  // namespace engine
