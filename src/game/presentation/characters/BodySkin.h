#pragma once

#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// A person's body, which is the model's skinned mesh with the most vertices, and the bones that move it.
class BodySkin {
public:
    struct Bone {
        Entity* entity;
        /// From the mesh's space to the bone's, at rest.
        engine::Mat4 bindPose;

        /// In the mesh's space.
        Vec3 RestPosition() const { return glm::inverse(bindPose)[3]; }
    };

    /// None for a model without a skinned mesh.
    static std::optional<BodySkin> Of(const Entity& model);

    const engine::SkinnedMeshRenderer& Renderer() const { return *renderer; }
    /// The rig's prefix, which ends in ":", may be left out of the name.
    std::optional<Bone> FindBone(std::string_view name) const;

private:
    explicit BodySkin(const engine::SkinnedMeshRenderer& renderer) : renderer(&renderer) {}

    const engine::SkinnedMeshRenderer* renderer;
};

}  // namespace game
