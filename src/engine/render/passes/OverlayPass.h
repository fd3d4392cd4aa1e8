#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/Painter.h"

namespace engine {

/// Draws the interface onto the screen.
class OverlayPass {
public:
    explicit OverlayPass(Painter& painter) : painter(painter) {}

    /// Asks the interface for this frame's triangles. It touches no device, so it may come while one is busy.
    void Fill();
    /// What was filled last. With `stencilClear`, the screen's stencil is known to be clear already.
    void Draw(Pixels screen, bool stencilClear);

private:
    void DrawBatch(const Overlay::Batch& batch);
    /// Before the outermost of nested masks.
    void ClearStencilFor(const Overlay::Batch& batch);
    /// The stencil buffer counts the masks that cover each pixel.
    void SetMasking(Overlay::Mask mask);

    Painter& painter;
    Overlay overlay;
    int maskDepth = 0;
    bool stencilCleared = false;
    /// Where the outermost mask lies, while one narrows what is drawn.
    std::optional<Rect> masked;
};

}  // namespace engine
