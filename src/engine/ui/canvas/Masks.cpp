/*
 * Registers both components; Mask alone has a setting, an optional one, to describe.
 */
#include "engine/ui/canvas/Masks.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(Clip);
TIRVAST_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
    fields.Optional("showGraphic", showGraphic);
}

}  // namespace engine
