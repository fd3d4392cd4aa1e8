/*
 * Places one mesh by its entity's matrix, read anew for bounds and for drawing, so nothing here
 * has to follow a move.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/renderers/MeshField.h"

namespace engine {

TIRVAST_COMPONENT(MeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds{};
}

// Needs a mesh; without one the bounds are empty.
void MeshRenderer::Submit(DrawList& list) {
    list.Add(*this, *mesh, Owner().WorldMatrix());
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("mesh", mesh);
}

}  // namespace engine
