#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/Lighting.h"
#include "engine/render/passes/ShadowPass.h"

namespace engine {

/// Draws what a camera sees: shadows, opaque surfaces, their outlines, the sky, and then what blends.
class ScenePass {
public:
    explicit ScenePass(Painter& painter)
        : painter(painter), shadows(painter), sharpOverPicture(Framebuffer::ScreenTakesDepths()) {}

    /// `meanwhile` runs on this thread while the sun's shadow map is drawn, before anything reads it.
    void Draw(const Camera& camera, const Framebuffer& target, Painter::Alpha alpha,
              const std::function<void()>& meanwhile = {});
    /// A picture whose alpha is glow has post-processing ahead, and leaves its sharp materials for `DrawSharp`, which
    /// draws them over the finished picture on the screen. This call first gives the screen the picture's depths, to
    /// hide them: read later, once the picture is being finished, they would have a software renderer wait for that.
    void LeaveDepthsForSharp(const Framebuffer& drawn, Pixels screen) const;
    void DrawSharp();

private:
    /// What holds for all draws of one picture.
    struct Shot {
        View view;
        Lighting lighting;
        std::optional<Vec3> focus;
        bool shadowed;
    };

    void DrawItem(const Shot& shot, const DrawList::Item& item, ShaderVariant::Pass pass);
    void DrawSky(const View& view, const Environment& environment);

    Painter& painter;
    ShadowPass shadows;
    /// Else sharp materials are drawn with the rest, within reach of the render scale and of edge smoothing.
    const bool sharpOverPicture;
    DrawList list;
    /// The view of the last picture, which its list points into and `LeaveDepthsForSharp` reads again.
    std::optional<View> eye;
    FrameUniforms uniforms;
};

}  // namespace engine
