/*
 * Puts a light's settings under named fields, and keeps it in the scene's list of lights from
 * OnEnable to OnDisable. The list holds bare pointers, so a light must leave it before it dies.
 */
#include "engine/render/Light.h"

#include "engine/fields/Fields.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("range", range);
    fields.Optional("shadows", shadows);
    fields.Optional("shadowStrength", shadowStrength);
}

void Light::OnEnable() {
    Service<RenderScene>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Service<RenderScene>().lights, this);
}

}  // namespace engine
