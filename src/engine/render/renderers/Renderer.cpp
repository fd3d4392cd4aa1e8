/*
 * Keeps the scene's list of enabled renderers, in which each stores its own place and so can leave
 * without a search.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

void Renderer::Describe(Fields& fields) {
    fields.Optional("material", material);
    fields.Optional("overrides", overrides);
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("castShadows", castShadows);
    fields.Optional("receiveShadows", receiveShadows);
    fields.Optional("drawDistance", drawDistance);
}

void Renderer::OnEnable() {
    auto& renderers = Service<RenderScene>().renderers;
    placeInScene = renderers.size();
    renderers.push_back(this);
}

// Moves the last renderer into the gap, so order is not kept: when A leaves A, B, C, the list
// becomes C, B. A renderer that is itself last only overwrites itself before the pop.
void Renderer::OnDisable() {
    auto& renderers = Service<RenderScene>().renderers;
    renderers.back()->placeInScene = placeInScene;
    renderers[placeInScene] = renderers.back();
    renderers.pop_back();
}

}  // namespace engine
