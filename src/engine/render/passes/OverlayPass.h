#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/Painter.h"

namespace engine {

/// Draws the interface onto the screen.
class OverlayPass {
public:
    explicit OverlayPass(Painter& painter) : painter(painter) {}

    void Draw(Pixels screen);

private:
    void DrawBatch(const Overlay::Batch& batch);
    /// The stencil buffer counts the masks that cover each pixel.
    void SetMasking(Overlay::Mask mask);

    Painter& painter;
    Overlay overlay;
    int maskDepth = 0;
    bool stencilCleared = false;
};

}  // namespace engine
