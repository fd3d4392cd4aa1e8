/*
 * Puts a loaded land into the scene. On creation the terrain takes the land's material, adds a
 * collider and makes renderers on child entities for pools and scatter; the chunks it submits
 * itself, each frame's list choosing what it sees. The terrain enabled last is kept in a file-wide
 * pointer, which `Active` hands out.
 */
#include "engine/terrain/Terrain.h"

#include "engine/fields/Fields.h"
#include "engine/models/Model.h"
#include "engine/physics/Colliders.h"
#include "engine/render/renderers/InstancedRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace engine {
namespace {

Terrain* active = nullptr;

}  // namespace

TIRVAST_COMPONENT(Terrain);

Terrain* Terrain::Active() {
    return active;
}

float Terrain::HeightAt(const Vec3& point) const {
    const Vec3 origin = Owner().Position();
    // The field is centred on the entity, so the origin is taken off first and its height added
    // back: an origin at 10 and a field height of 3 give 13.
    return origin.y + land->ground.field.HeightAt(OnMap(point - origin));
}

Bounds Terrain::WorldBounds() const {
    Bounds bounds;
    for (const auto& chunk : land->chunks) bounds.Include(chunk->LocalBounds());
    return bounds.Transformed(Owner().WorldMatrix());
}

void Terrain::Submit(DrawList& list) {
    const Mat4& pose = Owner().WorldMatrix();
    for (const auto& chunk : land->chunks) {
        // Chunks are tested one by one, so those out of sight are left out of the list.
        if (list.Sees(chunk->LocalBounds().Transformed(pose))) list.Add(*this, *chunk, pose);
    }
}

void Terrain::Describe(Fields& fields) {
    fields.Required("land", land);
}

void Terrain::OnCreate() {
    // Everything below reads the land, so a terrain without one stops here and switches itself
    // off.
    if (!land) return SetEnabled(false);
    material = land->material;
    castShadows = false;
    // After all that stands on it, so that what that covers is not shaded.
    sortingOrder = 1;
    // This pointer names the ground but shares ownership of the whole land, which therefore lives
    // as long as the collider holds it.
    Owner().Add<TerrainCollider>(std::shared_ptr<const Ground>(land, &land->ground));
    for (const Land::Pool& pool : land->pools) Show(pool);
    for (const Land::Scatter& scatter : land->scatters) Show(scatter);
}

void Terrain::OnEnable() {
    Renderer::OnEnable();
    active = this;
}

void Terrain::OnDisable() {
    Renderer::OnDisable();
    // Another terrain may have been enabled since. If A and then B are enabled, disabling A leaves
    // B active.
    if (active == this) active = nullptr;
}

void Terrain::Show(const Land::Pool& pool) {
    Entity* authored = Owner().Child(pool.name);
    Entity& entity = authored ? *authored : Owner().CreateChild(pool.name);
    entity.Add<MeshRenderer>(pool.mesh, pool.material).castShadows = false;
}

void Terrain::Show(const Land::Scatter& scatter) {
    Entity& entity = Owner().CreateChild(std::string(scatter.model->Name()));
    for (const Model::Part& part : scatter.model->parts) {
        const Mat4 inModel = scatter.model->RestMatrix(part.node);
        // A fresh copy for each part, because each has its own rest matrix and the land's
        // instances must stay as loaded.
        std::vector<MeshInstance> copies = scatter.copies;
        // Read from the right: from the part to its model, to the copy's place on the land, to the
        // world.
        for (MeshInstance& copy : copies) copy.matrix = Owner().WorldMatrix() * copy.matrix * inModel;

        auto& renderer = entity.Add<InstancedRenderer>();
        renderer.material = part.material;
        renderer.drawDistance = scatter.drawDistance;
        // Both the scatter and the part must want a shadow.
        renderer.castShadows = scatter.castsShadows && part.castShadows;
        renderer.SetInstances(part.mesh, copies);
    }
}

}  // namespace engine
