/*
 * Gives the scene's light, haze, sky and wind their field names, and finds the current world's
 * environment; the ambient light and the fog describe their own fields.
 */
#include "engine/render/Environment.h"

#include "engine/fields/Fields.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(Environment);

void AmbientLight::Describe(Fields& fields) {
    fields.Optional("sky", sky);
    fields.Optional("equator", equator);
    fields.Optional("ground", ground);
}

void Fog::Describe(Fields& fields) {
    fields.Optional("enabled", enabled);
    fields.Optional("color", color);
    fields.Optional("start", start);
    fields.Optional("end", end);
}

// Asking may change the world: when the search finds none, this creates an entity to carry one
// with the default values.
Environment& Environment::Current() {
    Environment* present = World::Current().Find<Environment>(Search::All);
    return present ? *present : Entity::Create("Environment").Add<Environment>();
}

void Environment::Describe(Fields& fields) {
    fields.Optional("ambient", ambient);
    fields.Optional("fog", fog);
    fields.Optional("sky", sky);
    fields.Optional("wind", wind);
    fields.Optional("sun", sun);
    fields.Optional("moon", moon);
}

}  // namespace engine
