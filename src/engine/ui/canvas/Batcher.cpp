/*
 * Groups drawings of the same style into batches while keeping what covers what. Drawings must be
 * added from back to front, as each is compared with the batches before it. Batches keep pointers,
 * so the drawings must stay in place until Flush.
 */
#include "engine/ui/canvas/Batcher.h"

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

void Batcher::Add(CanvasContents& contents) {
    using Role = CanvasContents::Role;
    const Material* ink = &Service<GlyphAtlas>().Ink();
    const Rect screen{{}, Screen::Size()};
    for (const CanvasContents::Item& item : contents.Items()) {
        const CanvasContents::Scope& scope = contents.ScopeOf(item);
        if (scope.alpha <= 0.f) continue;
        const Graphic::Drawing& drawing = item.graphic->Drawn(scope.alpha);
        if (!scope.Admits(drawing.bounds) || !screen.Overlaps(drawing.bounds)) continue;

        Overlay::Style style{.material = item.graphic->Inked() ? ink : nullptr,
                             .texture = item.graphic->Picture(),
                             .scissor = scope.clip};
        if (item.role != Role::Shown)
            style.mask = item.role == Role::MaskBegins ? Overlay::Mask::Push : Overlay::Mask::Pop;
        Add(drawing, style);
    }
}

bool Batcher::Batch::Blocks(const Rect& box) const {
    const auto overlaps = [&](const Graphic::Drawing* drawing) { return drawing->bounds.Overlaps(box); };
    // A mask blocks everything. Otherwise the joint bounds are only a quick first test, since they
    // may span gaps between the drawings.
    return style.mask != Overlay::Mask::None || (bounds.Overlaps(box) && std::ranges::any_of(drawings, overlaps));
}

void Batcher::Add(const Graphic::Drawing& drawing, const Overlay::Style& style) {
    // Searches from the last batch backwards. Take text A, picture B, then text C in A's style:
    // clear of B, C joins A; over B, it stops there and gets a batch after B.
    const auto reached = std::ranges::find_if(batches.rbegin(), batches.rend(), [&](const Batch& batch) {
        return batch.style == style || batch.Blocks(drawing.bounds);
    });
    // If nothing was reached, `reached.base()` is the beginning, and the new batch is drawn first.
    const bool masks = style.mask != Overlay::Mask::None;
    const bool joins = !masks && reached != batches.rend() && reached->style == style;
    // A batch of its own goes straight after what lies under it, so that what comes later may join those beyond. A
    // mask's changes what is drawn after it, and so stays last.
    Batch& batch = joins ? *reached : *batches.emplace(masks ? batches.end() : reached.base(), style, drawing.bounds);
    batch.bounds = {glm::min(batch.bounds.min, drawing.bounds.min), glm::max(batch.bounds.max, drawing.bounds.max)};
    batch.drawings.push_back(&drawing);
}

void Batcher::Flush(Overlay& overlay) {
    for (const Batch& batch : batches) {
        for (const Graphic::Drawing* drawing : batch.drawings) overlay.Add(drawing->triangles, batch.style);
    }
    // Drops the pointers, so that the batcher can be filled again.
    batches.clear();
}

}  // namespace engine
