/*
 * Reduces a character model to its most detailed skinned mesh and looks up that mesh's bones by
 * name. Of picks the renderer, and FindBone then pairs a bone with the bind pose at the same
 * index.
 */
#include "game/presentation/characters/BodySkin.h"

namespace game {

std::optional<BodySkin> BodySkin::Of(const Entity& model) {
    const engine::SkinnedMeshRenderer* largest = nullptr;
    for (const auto* renderer : model.GetAllInChildren<engine::SkinnedMeshRenderer>(Search::All)) {
        if (!renderer->mesh) continue;
        if (!largest || renderer->mesh->positions.size() > largest->mesh->positions.size()) largest = renderer;
    }
    return largest ? std::optional(BodySkin(*largest)) : std::nullopt;
}

std::optional<BodySkin::Bone> BodySkin::FindBone(std::string_view name) const {
    const std::vector<engine::Mat4>& bindPoses = renderer->mesh->bindPoses;
    // The shorter of the two lists sets the limit, so a bone without a bind pose is never matched.
    for (std::size_t index = 0; index < std::min(renderer->bones.size(), bindPoses.size()); ++index) {
        Entity* bone = renderer->bones[index];
        if (!bone) continue;
        const std::string_view fullName = bone->name;
        // For "rig:LeftFoot" the part after the last colon is "LeftFoot". Without a colon, rfind
        // gives npos, and adding 1 wraps to 0, so the whole name is compared.
        if (fullName == name || fullName.substr(fullName.rfind(':') + 1) == name) return Bone{bone, bindPoses[index]};
    }
    return std::nullopt;
}

}  // namespace game
