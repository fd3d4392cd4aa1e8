#pragma once

#include "engine/render/Light.h"
#include "engine/render/gl/Painter.h"

namespace engine {

/// Draws the depth of what stands near the camera, as the sun sees it.
class ShadowPass {
public:
    explicit ShadowPass(Painter& painter);

    /// Leaves the map bound for lit shaders, and answers with the way from the world into it.
    Mat4 Draw(const View& eye, const Light& sun, LayerMask layers, FrameUniforms uniforms);
    /// Whether the map last drawn reaches there.
    bool Covers(const Bounds& bounds) const { return view->Sees(bounds); }

private:
    View SunView(const View& eye, const Light& sun);

    Painter& painter;
    GlFramebuffer framebuffer;
    GlTexture depth;
    DrawList list;
    Vec3 center{};
    std::optional<View> view;
};

}  // namespace engine
