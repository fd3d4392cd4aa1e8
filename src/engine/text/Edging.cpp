/*
 * Lists the members of an outline and a drop shadow to a `Fields` by name, each as optional.
 */
#include "engine/text/Edging.h"

#include "engine/fields/Fields.h"

namespace engine {

void Outline::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("width", width);
}

void DropShadow::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("offset", offset);
    fields.Optional("blur", blur);
}

}  // namespace engine
