/*
 * Caches its triangles in two stages. The first is in the rectangle's own space and is painted
 * again when the paints, the size or the subclass's fields change. The second, in the world, is
 * also renewed when the tint, the group's alpha or the pose does.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/fields/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    Paints::Describe(fields);
    fields.Optional("takesPointer", takesPointer);
}

const Graphic::Drawing& Graphic::Drawn(float groupAlpha) {
    const Revision painting = PaintRevision() + watchedPaints.Look(*this) + Area().SizeRevision();
    if (std::exchange(paintedRevision, painting) != painting) {
        painted.Clear();
        if (color.a > 0.f) Paint(painted);
    }

    const Color multiplier = tint.WithAlpha(tint.a * groupAlpha);
    const Revision placing = painting + watchedTint.Look(multiplier) + Owner().PoseVersion();
    if (std::exchange(drawnRevision, placing) == placing) return drawing;

    // Starts again from the untouched local copy, or else the matrix and the tint would add up
    // from one change to the next.
    drawing.triangles = painted;
    const Mat4& matrix = Owner().WorldMatrix();
    for (Triangles::Vertex& vertex : drawing.triangles.vertices) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.color = vertex.color * multiplier;
    }
    const Bounds bounds = BoundsOf(drawing.triangles);
    drawing.bounds = {bounds.min, bounds.max};
    return drawing;
}

}  // namespace engine
