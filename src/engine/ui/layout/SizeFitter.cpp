/*
 * Sets its own rectangle to the preferred length on the axes that it fits.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/fields/Fields.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

TIRVAST_COMPONENT(SizeFitter);

void SizeFitter::Describe(Fields& fields) {
    fields.Optional("fits", fits);
}

void SizeFitter::Fit(int axis) {
    if (fits == (axis == 0 ? Fits::Height : Fits::Width)) return;
    // Without a wish, the length stays as it is.
    if (const auto length = PreferredLength(Area(), axis)) Area().SetLength(axis, *length);
}

}  // namespace engine
