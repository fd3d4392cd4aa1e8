/*
 * Paints a box in ink, or a sprite as plain or sliced rectangles, and then works on the finished
 * triangles. Shading and filling come after either kind, so they also cover the shadow and the
 * outline.
 */
#include "engine/ui/graphics/UiImage.h"

#include "engine/fields/Fields.h"

namespace engine {
namespace {

/// A sprite of this many pixels per unit has one pixel for each unit of the canvas.
constexpr float CanvasPixelsPerUnit = 100.f;
constexpr std::array<Vec2, 4> Diagonals{{{1.f, 1.f}, {1.f, -1.f}, {-1.f, 1.f}, {-1.f, -1.f}}};

}  // namespace

TIRVAST_COMPONENT(UiImage);

void UiImage::Describe(Fields& fields) {
    fields.Optional("sprite", sprite);
    Graphic::Describe(fields);
    fields.Optional("sliced", sliced);
    fields.Optional("borderScale", borderScale);
    fields.Optional("keepAspect", keepAspect);
    fields.Optional("cornerRadius", cornerRadius);
    fields.Optional("shade", shade);
    fields.Optional("fill", fill);
    fields.Optional("fillAmount", fillAmount);
}

// A sharp box, which often covers the whole screen, is cheaper to draw without ink.
bool UiImage::Inked() const {
    // A sprite makes its outline and shadow from copies of itself, so it never needs ink.
    return !sprite && (cornerRadius > 0.f || outline.width > 0.f || shadow.color.a > 0.f);
}

Rect UiImage::Box() const {
    const Rect& area = Area().Local();
    if (!sprite || !keepAspect) return area;
    const Vec2 room = area.Size() / sprite->Size();
    // The tighter side decides: a square sprite in an area of 200 by 100 becomes 100 by 100, in
    // the middle.
    const Vec2 half = sprite->Size() * std::min(room.x, room.y) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

void UiImage::Paint(Triangles& out) {
    const Rect box = Box();
    if (!(box.Size().x > 0.f && box.Size().y > 0.f && fillAmount > 0.f)) return;
    sprite ? PaintSprite(out, box) : Ink::AddBox(out, box, cornerRadius, *this);
    for (Triangles::Vertex& vertex : out.vertices) {
        // The lerp runs from the top down, so a shade of .24 leaves the bottom at .76 of its
        // brightness.
        vertex.color = vertex.color.Scaled(1.f - shade * InverseLerp(box.max.y, box.min.y, vertex.position.y));
    }
    if (fillAmount < 1.f) out = Filled(out, box, fill, fillAmount);
}

void UiImage::PaintSprite(Triangles& out, const Rect& box) const {
    const auto stampBehind = [&](Vec2 offset, const Color& edging) {
        // Multiplied by the image's own alpha, so that the edging fades along with it.
        Stamp(out, {box.min + offset, box.max + offset}, edging.WithAlpha(edging.a * color.a));
    };
    if (shadow.color.a > 0.f) stampBehind(shadow.offset, shadow.color);
    if (outline.width > 0.f) {
        // Four copies, each moved along a diagonal, stick out from behind the sprite and make its
        // outline. The sprite itself is stamped last, to cover their middles.
        for (const Vec2 diagonal : Diagonals) stampBehind(diagonal * outline.width, outline.color);
    }
    Stamp(out, box, color);
}

void UiImage::Stamp(Triangles& out, const Rect& box, const Color& stampColor) const {
    const Vec2 low(sprite->border.x, sprite->border.y), high(sprite->border.z, sprite->border.w);
    if (!sliced || low + high == Vec2(0.f)) return AddRect(out, box, {Vec2(0.f), Vec2(1.f)}, stampColor);

    // A box too small for its borders shrinks them alike both ways, so that round corners stay round.
    const Vec2 room = box.Size() / (low + high);
    // Borders of 20 on either side in a box 30 wide have room for .75, so they shrink to 15 each
    // and meet. A border on one axis only gives infinite room on the other, which the minimum
    // passes over.
    const float scale = std::min({borderScale * CanvasPixelsPerUnit / sprite->pixelsPerUnit, room.x, room.y});
    AddSlices(out, {box.min, box.min + low * scale, box.max - high * scale, box.max},
              {Vec2(0.f), low / sprite->Size(), 1.f - high / sprite->Size(), Vec2(1.f)}, stampColor);
}

}  // namespace engine
