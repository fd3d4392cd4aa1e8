/*
 * Loads models, finds their clips, measures them at rest and turns them into entities. A model is
 * a set of flat lists that refer to one another by index: parts and bones name nodes, and a node
 * may name a parent earlier in the list. BuildModel makes one entity per node in the same order,
 * so a node's index also finds its entity, and AddRenderer relies on that for parts and bones
 * alike.
 */
#include "engine/models/Model.h"

#include "base/Lists.h"
#include "engine/animation/Animator.h"
#include "engine/models/Gltf.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

namespace engine {
namespace {

Renderer& AddRenderer(const Model::Part& part, const std::vector<Entity*>& entities) {
    Entity& entity = *entities[part.node];
    // Blend shapes need the skinned renderer too, even on a mesh without bones.
    if (part.bones.empty() && part.mesh->blendShapes.empty()) return entity.Add<MeshRenderer>(part.mesh, part.material);
    auto& renderer = entity.Add<SkinnedMeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.material = part.material;
    for (const std::size_t bone : part.bones) renderer.bones.emplace_back(entities[bone]);
    return renderer;
}

}  // namespace

base::Result<std::shared_ptr<Model>> Model::Load(std::string_view glb) {
    return ReadGlb(glb);
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    return base::Find(clips, name, &AnimationClip::name);
}

Mat4 Model::RestMatrix(std::size_t node) const {
    const auto& [name, parent, rest] = nodes[node];
    // A rest pose is relative to the parent, so the matrices multiply from the root down to the
    // node.
    return parent ? RestMatrix(*parent) * rest.Matrix() : rest.Matrix();
}

Bounds Model::RestBounds() const {
    Bounds bounds;
    for (const Part& part : parts) bounds.Include(part.mesh->LocalBounds().Transformed(RestMatrix(part.node)));
    return bounds;
}

void BuildModel(const std::shared_ptr<Model>& model, Entity& root) {
    std::vector<Entity*> entities;
    for (const auto& [name, parent, rest] : model->nodes) {
        Entity& entity = *entities.emplace_back(&Entity::Create(name, parent ? entities[*parent] : &root));
        entity.layer = root.layer;
        entity.SetLocalPosition(rest.position);
        entity.SetLocalRotation(rest.rotation);
        entity.SetLocalScale(rest.scale);
    }
    bool moves = !model->clips.empty();
    for (const Model::Part& part : model->parts) {
        AddRenderer(part, entities).castShadows = part.castShadows;
        moves |= !part.bones.empty();
    }
    if (moves) root.GetOrAdd<Animator>().SetModel(model);
}

base::Result<std::shared_ptr<Mesh>> LoadModelMesh(std::string_view name) {
    // "Trees/Oak#Leaves" gives mark 9: "Trees/Oak" is loaded and "Leaves" is compared. Without a
    // '#', npos makes substr take the whole name.
    const std::size_t mark = name.find('#');
    const auto model = Assets::Load<Model>(name.substr(0, mark));
    if (!model) return base::Fail(model);
    for (const Model::Part& part : (*model)->parts) {
        if (mark == name.npos || (*model)->nodes[part.node].name == name.substr(mark + 1)) return part.mesh;
    }
    return base::Fail("there is no mesh \"{}\"", name);
}

}  // namespace engine
