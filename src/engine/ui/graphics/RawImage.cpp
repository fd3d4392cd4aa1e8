/*
 * Paints the chosen part of a texture as one rectangle over the component's whole area, multiplied
 * by its colour.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields) {
    fields.Optional("texture", texture);
    Graphic::Describe(fields);
    fields.Optional("uv", uv);
}

void RawImage::Paint(Triangles& out) {
    if (texture) AddRect(out, Area().Local(), uv, color);
}

}  // namespace engine
