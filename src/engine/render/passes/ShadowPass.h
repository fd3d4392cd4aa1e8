#pragma once

#include "engine/render/Light.h"
#include "engine/render/gl/Painter.h"

namespace engine {

/// Draws the depth of what stands near the camera, as the sun sees it.
class ShadowPass {
public:
    explicit ShadowPass(Painter& painter);

    /// Chooses what throws shadows near `eye`.
    void Gather(const View& eye, const Light& sun, LayerMask layers);
    /// Draws what was gathered, leaves the map bound for lit shaders, and answers with the way from the world into
    /// it. It reads nothing but what `Gather` took and looks up no service, so the scene may change meanwhile.
    Mat4 Draw(FrameUniforms uniforms);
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
