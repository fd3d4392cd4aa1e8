#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

namespace engine {

class Entity;

/// A tree of named nodes, with the meshes that hang on it and the clips that move it.
class Model final : public Asset {
public:
    static constexpr AssetKind Kind{"models", ".glb"};
    static base::Result<std::shared_ptr<Model>> Load(std::string_view glb);

    struct Node {
        std::string name;
        /// It comes before its children.
        std::optional<std::size_t> parent;
        BonePose rest;
    };

    /// One mesh in one material, alone on its node.
    struct Part {
        std::size_t node = 0;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        /// The node of each of the mesh's bind poses.
        std::vector<std::size_t> bones;
        bool castShadows = true;
    };

    std::vector<Node> nodes;
    std::vector<Part> parts;
    std::vector<AnimationClip> clips;

    const AnimationClip* FindClip(std::string_view name) const;
    /// From a node's space to the model's, at rest.
    Mat4 RestMatrix(std::size_t node) const;
    Bounds RestBounds() const;
};

/// Builds the model's nodes below `root`, with their renderers. When it has bones or clips, `root` gets an `Animator`.
void BuildModel(const std::shared_ptr<Model>& model, Entity& root);

/// "Trees/Oak" is that model's first mesh, and "Trees/Oak#Leaves" the one of that name.
base::Result<std::shared_ptr<Mesh>> LoadModelMesh(std::string_view name);

}  // namespace engine
