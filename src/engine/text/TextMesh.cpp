/*
 * Paints a text once in its own space and hands a transformed copy to the draw list. Bounds and
 * drawing both go through Repaint first, so they agree.
 */
#include "engine/text/TextMesh.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

TIRVAST_COMPONENT(TextMesh);

void TextMesh::Describe(Fields& fields) {
    Renderer::Describe(fields);
    Lettering::Describe(fields);
    Paints::Describe(fields);
    fields.Optional("characterSize", characterSize);
}

Mat4 TextMesh::Matrix() const {
    // Scaling here keeps `characterSize` and the entity's movement out of the painted triangles,
    // so neither needs a repaint.
    return glm::scale(Owner().WorldMatrix(), Vec3(characterSize / 10.f));
}

void TextMesh::Repaint() const {
    // Both numbers only grow, so their sum changes when either does. Look returns at least 1, so
    // the first call always paints.
    const Revision revision = LetteringRevision() + watchedPaints.Look(*this);
    if (std::exchange(paintedRevision, revision) == revision) return;
    painted.Clear();
    Ink::AddText(painted, Shaped(), *this, {}, *this);
    paintedBounds = BoundsOf(painted);
}

Bounds TextMesh::WorldBounds() const {
    Repaint();
    return paintedBounds.Transformed(Matrix());
}

void TextMesh::Submit(DrawList& list) {
    Repaint();
    Triangles placed = painted;
    const Mat4 matrix = Matrix();
    for (Triangles::Vertex& vertex : placed.vertices) vertex.position = TransformPoint(matrix, vertex.position);
    list.Add(*this, placed, &Service<GlyphAtlas>().WorldInk());
}

}  // namespace engine
