/*
 * Lays out its contents in each late frame, and again on submission, then adds the triangles of
 * each shown graphic to the draw list. A graphic with a picture uses the shared unlit material,
 * and one without uses the glyph atlas's ink.
 */
#include "engine/ui/canvas/WorldCanvas.h"

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// In units: how far a bubble may grow beyond the canvas and still be sure to be drawn.
constexpr float Overhang = 300.f;

struct PictureMaterial {
    std::shared_ptr<Material> material = Material::Create("Unlit", Blend::Alpha);
};

}  // namespace

TIRVAST_COMPONENT(WorldCanvas);

void WorldCanvas::OnCreate() {
    area = UiRect::Of(Owner());
}

Bounds WorldCanvas::WorldBounds() const {
    const Rect& local = area->Local();
    // The margin is added before the transform and so scales with the entity: at a scale of .01 it
    // is 3 metres.
    return Bounds{{local.min - Overhang, 0.f}, {local.max + Overhang, 0.f}}.Transformed(Owner().WorldMatrix());
}

void WorldCanvas::Submit(DrawList& list) {
    contents.LayOut();
    for (const CanvasContents::Item& item : contents.Items()) {
        // The items where masks begin and end have nothing to draw here.
        if (item.role != CanvasContents::Role::Shown) continue;
        Graphic& graphic = *item.graphic;
        const Material& paint =
            graphic.Picture() ? *Service<PictureMaterial>().material : Service<GlyphAtlas>().WorldInk();
        list.Add(*this, graphic.Drawn(contents.ScopeOf(item).alpha).triangles, &paint, graphic.Picture());
    }
}

}  // namespace engine
