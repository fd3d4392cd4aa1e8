/*
 * Draws a sprite as one flat quad, built afresh at each submission from the entity's world matrix,
 * so a moved or scaled entity leaves no cached geometry to refresh.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawList.h"

namespace engine {

TIRVAST_COMPONENT(SpriteRenderer);

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    const Vec3 corner(HalfSize(), 0.f);
    return Bounds{-corner, corner}.Transformed(Owner().WorldMatrix());
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!material) material = Material::Create("Unlit", Blend::Alpha);
    const Mat4& matrix = Owner().WorldMatrix();
    Triangles quad;
    // The matrix's columns give the centre and the scaled axes. A sprite of 200 by 100 pixels at
    // 100 pixels per unit has half sizes of 1 and 0.5.
    quad.AddQuad(matrix[3], matrix[0] * HalfSize().x, matrix[1] * HalfSize().y, color);
    list.Add(*this, quad, nullptr, sprite->texture.get());
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("color", color);
}

}  // namespace engine
