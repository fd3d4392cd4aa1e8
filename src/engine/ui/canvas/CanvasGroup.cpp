/*
 * Registers the group and offers its settings to Fields, each of them optional.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("takesPointer", takesPointer);
    fields.Optional("interactable", interactable);
}

}  // namespace engine
