#pragma once

#include <memory>

#include "engine/render/resources/Texture.h"

namespace engine {

class Camera;

/// What a frame cost, over all its passes.
struct DrawCounters {
    int triangles = 0, draws = 0;
};

/// The graphics device. There is at most one; it needs an OpenGL ES 3.0 context that outlives it, and "shaders/" among
/// the content files by the time it draws.
class Graphics {
public:
    static base::Result<std::unique_ptr<Graphics>> Create();
    /// Null while there is none.
    static Graphics* Current();
    ~Graphics();

    /// Draws the current world at the screen's size: cameras with targets, the main camera, then the overlay.
    void DrawFrame();
    void DrawToTarget(const Camera& camera);

    /// The frame just drawn; ask before it is presented.
    Image ReadPicture();
    Image ReadPicture(const RenderTexture& texture);

    /// Of the last frame, with what was drawn on demand since the one before.
    const DrawCounters& Counters() const { return counters; }

private:
    struct Passes;

    Graphics();
    /// Whether it leaves the screen's stencil clear: the scene's, which nothing marks, comes with its depths.
    bool DrawWorld();
    /// Once textures have let go of enough pixels, hands their memory back to the system.
    void GiveBackFreedPixels();

    std::unique_ptr<Passes> passes;
    DrawCounters counters;
};

}  // namespace engine
