/*
 * Derives a rectangle's size from its parent's and sets it one axis at a time.
 */
#include "engine/ui/layout/AspectFitter.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(AspectFitter);

void AspectFitter::Describe(Fields& fields) {
    fields.Optional("ratio", ratio);
    fields.Optional("cover", cover);
}

Vec2 AspectFitter::FittedSize() const {
    const UiRect* parent = Area().Parent();
    // Worded so that a NaN ratio also keeps the present size.
    if (!parent || !(ratio > 0.f)) return Area().Size();
    const Vec2 room = parent->Size();
    // In a 200 by 100 parent, ratio 1 gives 100 by 100, or 200 by 200 to cover.
    const float width = cover ? std::max(room.x, room.y * ratio) : std::min(room.x, room.y * ratio);
    return {width, width / ratio};
}

void AspectFitter::Fit(int axis) {
    Area().SetLength(axis, FittedSize()[axis]);
}

Revision AspectFitter::LayoutRevision() {
    return watched.Look(FittedSize());
}

}  // namespace engine
