#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/Lighting.h"
#include "engine/render/passes/ShadowPass.h"

namespace engine {

/// Draws what a camera sees: shadows, opaque surfaces, their outlines, the sky, and then what blends.
class ScenePass {
public:
    explicit ScenePass(Painter& painter) : painter(painter), shadows(painter) {}

    /// `meanwhile` runs on this thread while the sun's shadow map is drawn, before anything reads it.
    void Draw(const Camera& camera, const Framebuffer& target, Painter::Alpha alpha,
              const std::function<void()>& meanwhile = {});
    /// A picture whose alpha is glow has post-processing ahead, and leaves its sharp materials for this, which draws
    /// them over the finished picture on the screen, hidden where the depths of `scene`, the picture drawn last, stand
    /// before them.
    void DrawSharp(const Framebuffer& scene, Pixels screen);

private:
    /// What holds for all draws of one picture.
    struct Shot {
        View view;
        Lighting lighting;
        std::optional<Vec3> focus;
        bool shadowed;
    };

    void DrawItem(const Shot& shot, const DrawList::Item& item, ShaderVariant::Pass pass);
    /// Copies the picture's depths into `sharpDepths` where the sharp materials fall, in its pixels.
    void HoldSharpDepths(const Framebuffer& picture);
    std::vector<Rect> SharpPlaces() const;
    void DrawSky(const View& view, const Environment& environment);

    Painter& painter;
    ShadowPass shadows;
    DrawList list;
    /// The view of the last picture, which its list points into.
    std::optional<View> eye;
    /// A software renderer's threads hold on to a picture's depths until all that follows it is drawn, and a sign
    /// that read them would wait for the finished picture; so it reads them from here, copied where it falls.
    std::optional<Framebuffer> sharpDepths;
    FrameUniforms uniforms;
};

}  // namespace engine
