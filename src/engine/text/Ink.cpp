/*
 * Turns shaped text and rounded boxes into triangles, leaving edges, outlines and blurs to the
 * shader, which reads them from a band of distances carried by each vertex. AddText and AddBox
 * work from back to front: shadow, outline, then fill, since later triangles cover earlier ones.
 * Text passes through AddGlyph, which adds one quad for each glyph. Boxes pass through AddRounded
 * and AddSlices, or become a single quad when their corners are square.
 */
#include "engine/text/Ink.h"

#include "engine/fields/Fields.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float ItalicSlant = .2f;
/// Room around an edge for its smoothing: in texels around a glyph, in units around a box.
constexpr float GlyphFringe = 3.f, BoxFringe = 2.f;
constexpr float WidestGlyphOutline = DistanceField::Reach - 2.f;
/// An outline reaches this far under its box, so that nothing shows between them.
constexpr float OutlineTuck = .75f;
constexpr float NearlyOpaque = .9f;

/// What the shader fills: all that is between two distances from a glyph's edge or from a box's core.
struct Band {
    /// As the shader knows them.
    enum class Of { Glyph, Box, Picture };

    Vec4 Extra(Of shape) const { return {outer, inner, blur, static_cast<float>(shape)}; }

    // By default the band ends at the edge itself, and its inner end lies so far inside that the
    // whole shape is filled.
    float outer = 0.f, inner = -1000.f, blur = 0.f;
};

/// A glyph's box of texels, less what its band leaves empty.
void AddOutlined(Triangles& out, const GlyphAtlas::Cell& cell, Vec2 origin, float texel, const Color& color,
                 Band band) {
    // Widths come in units of the text and are divided into texels, then kept within what the
    // field can hold. Half of a blur lies outside the outer distance, hence the factor of two: if
    // the widest outline were 6, an outer distance of 4 would leave room for a blur of 4, as 4 + 4
    // / 2 = 6.
    band.outer = std::min(band.outer / texel, WidestGlyphOutline);
    band.blur = std::min(band.blur / texel, 2.f * (WidestGlyphOutline - band.outer));
    // Trims the margin that this band does not reach: with a reach of 8 and a plain fill, 8 - 3 =
    // 5 texels go from each side. At least half a texel always goes, so that smooth sampling at
    // the border takes in nothing of a neighbouring glyph.
    const float unused = std::max(DistanceField::Reach - band.outer - band.blur / 2.f - GlyphFringe, .5f);
    const Rect box{cell.box.min + unused, cell.box.max - unused};
    AddRect(out, {origin + box.min * texel, origin + box.max * texel}, {box.min + cell.shift, box.max + cell.shift},
            color, band.Extra(Band::Of::Glyph));
}

void AddGlyph(Triangles& out, const GlyphAtlas::Cell& cell, const TextLayout::PlacedGlyph& placed, bool italic,
              const Color& color, const Band& band) {
    const float texel = placed.size / DistanceField::TexelsPerEm;
    if (cell.picture) {
        // A picture keeps its own colours, and takes only the text's fading.
        AddRect(out, {placed.origin + cell.box.min * texel, placed.origin + cell.box.max * texel}, *cell.picture,
                Color::White.WithAlpha(color.a), Band{}.Extra(Band::Of::Picture));
    } else {
        AddOutlined(out, cell, placed.origin, texel, color, band);
    }
    if (!italic) return;
    // Leaning starts from the line's baseline and not from the glyph's own origin, so a raised
    // mark moves along with its letter. A corner 10 above the baseline moves 2 to the right, and
    // one 5 below it moves 1 to the left. This relies on both branches above having added exactly
    // four vertices.
    const float baseline = placed.origin.y - placed.glyph->offset.y * placed.size;
    for (auto& corner : std::span(out.vertices).last(4))
        corner.position.x += (corner.position.y - baseline) * ItalicSlant;
}

void AddRounded(Triangles& out, const Rect& core, const Color& color, const Band& band, bool hollow) {
    // The uv is zero all over the core and grows outwards by one for each unit, so its length is
    // the distance from the core. That is what rounds the corners, and why the band of a box is
    // measured from the core and not from the box's edge.
    const Vec2 reach(band.outer + band.blur / 2.f + BoxFringe);
    AddSlices(out, {core.min - reach, core.min, core.max, core.max + reach}, {-reach, Vec2(0.f), Vec2(0.f), reach},
              color, band.Extra(Band::Of::Box), hollow);
}

Color Faded(const Color& color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

}  // namespace

void Paints::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("outline", outline);
    fields.Optional("shadow", shadow);
}

void Ink::AddText(Triangles& out, const ShapedText& text, const TextStyle& style, const Rect& box,
                  const Paints& paints) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const auto glyphs = TextLayout::Fitted(text, style, box.Size()).Place(box);
    const auto addLayer = [&](const std::optional<Color>& edging, Vec2 offset, const Band& band) {
        for (TextLayout::PlacedGlyph placed : glyphs) {
            const GlyphAtlas::Cell& cell = atlas.CellOf(*placed.glyph->font, placed.glyph->id);
            // An outline or a shadow would only show a picture's box.
            if (cell.box == Rect{} || (edging && cell.picture)) continue;
            const RichText::Span& span = text.SpanOf(*placed.glyph);
            // A span's own colour still fades with the text: an alpha of .8 under a text at .5
            // gives .4. An outline behind it is then multiplied by .4 twice, so by .16.
            const Color fill = span.color ? Faded(*span.color, paints.color.a) : paints.color;
            placed.origin += offset;
            // What lies behind fades sooner, or it would muddy the letters as they fade.
            const Color color = edging ? Faded(*edging, fill.a * fill.a) : fill;
            AddGlyph(out, cell, placed, style.italic || span.italic, color, band);
        }
    };
    const auto& [color, outline, shadow] = paints;
    // Each layer covers the whole text before the next begins, so the outline of one letter never
    // lies over its neighbour. The shadow is as wide as the outline, since it is cast by the
    // outlined letter.
    if (shadow.color.a > 0.f) addLayer(shadow.color, shadow.offset, {.outer = outline.width, .blur = shadow.blur});
    if (outline.width > 0.f) addLayer(outline.color, {}, {.outer = outline.width});
    addLayer(std::nullopt, {}, {});
}

void Ink::AddBox(Triangles& out, const Rect& box, float cornerRadius, const Paints& paints) {
    const auto& [color, outline, shadow] = paints;
    // A larger radius would turn the core inside out. A box of 40 by 10 with a radius of 8 gets 5,
    // and its core is then a line without height.
    const float widestRadius = std::min(box.Size().x, box.Size().y) / 2.f;
    if (shadow.color.a > 0.f) {
        // Half of the blur reaches inwards, so a radius of at least that much keeps the softening
        // out of the core, unless the box is too small for it.
        const float radius = std::min(std::max(cornerRadius, shadow.blur / 2.f), widestRadius);
        // A shadow moved by no more than its radius keeps its core under the box, corners
        // included, so the middle can be left out when the box is nearly opaque. A fainter box
        // would show the hole.
        const bool middleIsHidden = color.a >= NearlyOpaque && glm::length(shadow.offset) <= radius;
        AddRounded(out, {box.min + radius + shadow.offset, box.max - radius + shadow.offset},
                   Faded(shadow.color, color.a), {.outer = radius + outline.width, .blur = shadow.blur},
                   middleIsHidden);
    }
    const float radius = std::min(cornerRadius, widestRadius);
    const Rect core{box.min + radius, box.max - radius};
    if (outline.width > 0.f) {
        // With a radius of 8 and a width of 2, this fills from 7.25 to 10 units from the core. The
        // middle is left out, as the box itself is drawn over it.
        AddRounded(out, core, Faded(outline.color, color.a),
                   {.outer = radius + outline.width, .inner = radius - OutlineTuck}, true);
    }
    if (radius > 0.f) return AddRounded(out, core, color, {.outer = radius}, false);
    // Without a radius the distance is zero everywhere, so an outer distance of 1 keeps the whole
    // quad inside the band and its edges full.
    AddRect(out, box, {}, color, Band{.outer = 1.f}.Extra(Band::Of::Box));
}

void AddRect(Triangles& out, const Rect& box, const Rect& uv, const Color& color, const Vec4& extra) {
    out.AddQuad({{{{box.min, 0.f}, uv.min, color, extra},
                  {{box.min.x, box.max.y, 0.f}, {uv.min.x, uv.max.y}, color, extra},
                  {{box.max, 0.f}, uv.max, color, extra},
                  {{box.max.x, box.min.y, 0.f}, {uv.max.x, uv.min.y}, color, extra}}});
}

void AddSlices(Triangles& out, const std::array<Vec2, 4>& lines, const std::array<Vec2, 4>& uvs, const Color& color,
               const Vec4& extra, bool hollow) {
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    for (std::uint32_t y = 0; y < 4; ++y) {
        for (std::uint32_t x = 0; x < 4; ++x) {
            out.vertices.push_back({{lines[x].x, lines[y].y, 0.f}, {uvs[x].x, uvs[y].y}, color, extra});
            // Each vertex is the lower left corner of its slice, so the last column and row begin
            // none; testing them first also keeps x + 1 and y + 1 within the four lines. A slice
            // without area gets no triangles, but its vertices are still added, since the indices
            // count on four to a row: x = 2, y = 1 has low = first + 6 and high = first + 10.
            const bool hasArea = x < 3 && y < 3 && lines[x].x < lines[x + 1].x && lines[y].y < lines[y + 1].y;
            if (!hasArea || (hollow && x == 1 && y == 1)) continue;
            const std::uint32_t low = first + y * 4 + x, high = low + 4;
            out.indices.insert(out.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

Bounds BoundsOf(const Triangles& triangles) {
    Bounds bounds;
    for (const Triangles::Vertex& vertex : triangles.vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace engine
