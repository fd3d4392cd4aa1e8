#pragma once

#include "engine/render/Light.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/passes/StillCasters.h"

namespace engine {

/// Draws the depth of what stands near the camera, as the sun sees it. What stands still is drawn into a larger map
/// that is kept from picture to picture while it stays as it is, and copied from there.
class ShadowPass {
public:
    explicit ShadowPass(Painter& painter);

    /// Chooses what throws shadows near `eye`. Only an eye that `keeps` comes back picture after picture, and so has
    /// what stands still kept for it; for another, such as a camera's that draws into a texture, all is drawn anew.
    void Gather(const View& eye, const Light& sun, LayerMask layers, bool keeps);
    /// Draws what was gathered onto a copy of the kept map, leaves the map bound for lit shaders, and answers with
    /// the way from the world into it. It reads nothing but what `Gather` took and looks up no service, so the scene
    /// may change meanwhile.
    Mat4 Draw(FrameUniforms uniforms);
    /// Draws the kept map anew, for the pictures that follow, if what stands still has changed: this picture's map took
    /// it all itself meanwhile. Best called while a software renderer's threads have work queued, for which this one
    /// would otherwise only wait. True when it drew, and so sent the painter lists of its own.
    bool Keep(FrameUniforms uniforms);
    /// Whether the map last drawn reaches there.
    bool Covers(const Bounds& bounds) const { return view->Sees(bounds); }

private:
    /// The map of what stands still, and the way it was drawn.
    struct Kept {
        GlFramebuffer framebuffer;
        GlTexture depth;
        DrawList list;
        /// Where it was drawn for, which it needs no finer shapes than, and how the sun saw it.
        std::optional<View> eye, view;
        Quat rotation = NoRotation;
        float radius = 0.f;
        /// Until it is drawn as `list` holds.
        bool stale = false, made = false;
    };

    /// Where the picture's map was last copied from the kept one, and where what moves was drawn onto it then.
    struct Copy {
        glm::ivec2 place;
        std::vector<Rect> moved;
    };

    /// Where the picture's map lies in the kept one, in whole texels from its middle; none when it no longer fits.
    std::optional<glm::ivec2> PlaceInKept(const View& eye, const Vec3& middle, const Quat& rotation,
                                          float radius) const;
    void Recenter(const View& eye, const Vec3& middle, const Quat& rotation, float radius);

    Painter& painter;
    GlFramebuffer framebuffer;
    GlTexture depth;
    /// What casts shadows on this picture, standing still or not; and what stands still within the kept map.
    DrawList moving, standing, fresh;
    /// Whether the picture's map starts from the kept one, which saves more than copying it costs.
    bool copies = false;
    StillCasters still;
    Kept kept;
    glm::ivec2 place{0};
    std::optional<View> view;
    /// None while the map holds anything but that copy.
    std::optional<Copy> lastCopy;
};

}  // namespace engine
