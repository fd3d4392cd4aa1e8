#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/resources/Triangles.h"
#include "engine/text/Edging.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The colours of a text or a box. The alpha of `color` fades all of them.
struct Paints {
    void Describe(Fields& fields);
    bool operator==(const Paints&) const = default;

    Color color;
    Outline outline = {};
    DropShadow shadow = {};
};

/// Triangles for the material of `GlyphAtlas`.
namespace Ink {

void AddText(Triangles& out, const ShapedText& text, const TextStyle& style, const Rect& box, const Paints& paints);
void AddBox(Triangles& out, const Rect& box, float cornerRadius, const Paints& paints);

}  // namespace Ink

/// One quad that shows `uv` of a texture.
void AddRect(Triangles& out, const Rect& box, const Rect& uv, const Color& color, const Vec4& extra = {});

/// Three by three quads between four lines each way.
void AddSlices(Triangles& out, const std::array<Vec2, 4>& lines, const std::array<Vec2, 4>& uvs, const Color& color,
               const Vec4& extra = {}, bool hollow = false);

/// Of the vertices.
Bounds BoundsOf(const Triangles& triangles);

}  // namespace engine
