/*
 * Dresses a body in a model's meshes by binding them to the skeleton that the body already has.
 * Each part's bones are looked up by name on the body's skin, and a complete set gets a new entity
 * beside the body mesh.
 */
#include "game/presentation/characters/OutfitAttacher.h"

#include "game/presentation/characters/BodySkin.h"

namespace game {

std::vector<Entity*> OutfitAttacher::Attach(const Entity& bodyModel, const engine::Model& piece,
                                            const std::shared_ptr<engine::Material>& overrideMaterial) {
    const auto skin = BodySkin::Of(bodyModel);
    if (!skin) return {};
    const engine::SkinnedMeshRenderer& body = skin->Renderer();

    std::vector<Entity*> attached;
    for (const engine::Model::Part& part : piece.parts) {
        const std::string& name = piece.nodes[part.node].name;
        std::vector<Ref<Entity>> bones;
        // The bones must keep the part's order, because the mesh's skin weights refer to them by
        // index.
        for (const std::size_t node : part.bones) {
            if (const auto bone = skin->FindBone(piece.nodes[node].name)) bones.emplace_back(bone->entity);
        }
        // One missing bone would shift the ones after it to wrong indices, so the part is dropped
        // whole, while the other parts are still tried.
        if (bones.size() < part.bones.size()) {
            Log::Warning("[Tirvast] Outfit piece '{}': {} bones not found on the character, skipped", name,
                         part.bones.size() - bones.size());
            continue;
        }

        // Sharing the body's parent and layer keeps the piece with the body in the hierarchy and
        // in layer filtering.
        Entity& entity = *attached.emplace_back(&Entity::Create(name, body.Owner().Parent()));
        entity.layer = body.Owner().layer;
        auto& renderer = entity.Add<engine::SkinnedMeshRenderer>();
        renderer.mesh = part.mesh;
        renderer.material = overrideMaterial ? overrideMaterial : part.material;
        renderer.bones = std::move(bones);
        renderer.castShadows = body.castShadows;
        renderer.receiveShadows = body.receiveShadows;
    }
    return attached;
}

}  // namespace game
