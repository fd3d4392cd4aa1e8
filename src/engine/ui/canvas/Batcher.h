#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/canvas/CanvasContents.h"

namespace engine {

/// Hands graphics to the overlay in few draws: each joins an earlier one of its style unless something lies between,
/// and one of a style of its own is drawn as early as what lies under it allows.
class Batcher {
public:
    void Add(CanvasContents& contents);
    /// Also starts afresh.
    void Flush(Overlay& overlay);

private:
    struct Batch {
        Overlay::Style style;
        Rect bounds;
        std::vector<const Graphic::Drawing*> drawings;

        bool Blocks(const Rect& box) const;
    };

    void Add(const Graphic::Drawing& drawing, const Overlay::Style& style);

    std::vector<Batch> batches;
};

}  // namespace engine
