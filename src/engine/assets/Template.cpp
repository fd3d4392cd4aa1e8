/*
 * Parses baked JSON into a description and turns it into entities: a builder creates the held
 * tree, then wires its fields, and the plain variant releases the root last.
 */
#include "engine/assets/Template.h"

#include "engine/assets/TreeBuilder.h"
#include "engine/platform/Log.h"
#include "engine/scene/Entity.h"

namespace engine {

base::Result<std::shared_ptr<Template>> Template::Load(std::string_view json) {
    auto value = ParseBakedValue(json);
    if (!value) return base::Fail(value);
    auto loaded = std::make_shared<Template>();
    loaded->description = std::move(*value);
    return loaded;
}

Entity& Template::Instantiate(Entity* parent) const {
    Entity& root = InstantiateHeld(parent);
    root.Release();
    return root;
}

Entity& Template::InstantiateHeld(Entity* parent) const {
    TreeBuilder builder;
    Entity& root = builder.Build(*this, parent);
    // A wiring error is only logged, so the caller still gets the tree.
    if (const auto wired = builder.Wire(); !wired) Log::Error("[Tirvast] {}", wired.error().message);
    return root;
}

}  // namespace engine
