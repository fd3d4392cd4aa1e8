/*
 * Puts its mesh into the world's `NavSpace` when enabled, and leaves the space without a mesh when
 * disabled.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/fields/Fields.h"
#include "engine/navigation/NavSpace.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(NavSurface);

void NavSurface::Describe(Fields& fields) {
    fields.Required("mesh", mesh);
    fields.Optional("starts", starts);
}

void NavSurface::OnEnable() {
    Service<NavSpace>().Use(mesh);
}

void NavSurface::OnDisable() {
    Service<NavSpace>().Use(nullptr);
}

}  // namespace engine
