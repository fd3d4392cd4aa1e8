#pragma once

#include <map>

#include "base/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/renderers/Renderer.h"

namespace engine {

/// Shows a mesh bent by bones and blend shapes. A mesh without skin weights follows the entity.
class SkinnedMeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    /// One for each of the mesh's bind poses.
    std::vector<Ref<Entity>> bones;
    /// Just before each picture that shows it reads the bones.
    base::Event<> Seen;

    bool HasBlendShape(std::string_view name) const;
    /// From 0 to 100.
    float BlendShapeWeight(std::string_view name) const;
    void SetBlendShapeWeight(std::string_view name, float weight);

    /// Where the vertices are now, in the world.
    std::vector<Vec3> PosedPositions() const;

    /// Follows the pose.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    /// What is worked out once for a mesh.
    struct Layout {
        std::shared_ptr<Mesh> mesh;
        std::uint32_t version = 0;
        /// Round the vertices that each bone moves, at rest.
        std::vector<Bounds> boneBounds;
        /// The vertices that each level of detail uses, in order.
        std::vector<std::vector<std::uint32_t>> levelVertices;
        /// The bones that some vertex reads, in order.
        std::vector<std::uint32_t> readBones;
    };

    /// Where a bone's matrix was worked out from: it stays right while that pose does.
    struct Placing {
        ObjectId from = 0;
        std::uint32_t version = 0;
        bool bound = false;

        bool operator==(const Placing&) const = default;
    };

    const Layout& CurrentLayout() const;
    /// From the mesh's space into the world's, for each bone: one for all when the mesh has no skin weights.
    const std::vector<Mat4>& SkinMatrices() const;
    Bounds BoundsOf(std::span<const Mat4> matrices) const;
    /// How many vertices posing a level fills: as far as its last one.
    std::size_t PosedCount(int level) const;
    /// Into the first `PosedCount(level)` vertices, leaving those that the level does not use as they were.
    void Pose(int level, std::span<const Mat4> matrices, std::span<PosedVertex> vertices) const;

    std::map<std::string, float, std::less<>> blendShapeWeights;
    mutable Layout layout;
    mutable std::vector<Mat4> skinMatrices;
    mutable std::vector<Placing> placings;
};

}  // namespace engine
