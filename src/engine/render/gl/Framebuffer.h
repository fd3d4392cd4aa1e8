#pragma once

#include <optional>
#include <span>

#include "engine/math/Geometry.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/resources/Image.h"

namespace engine {

/// A picture on the device that is drawn into and then read as a texture. It starts clear.
class Framebuffer {
public:
    /// `Only` has no colours and one sample, and holds copies of another's depths.
    enum class Depth { Without, With, Only };

    Framebuffer(Pixels size, Depth depth, int samples = 1);

    static void BindScreen(Pixels size);
    /// Clears the depths and the stencil of whichever is bound.
    static void ClearDepths();
    /// Of whichever is bound.
    static Image Read(Pixels size);

    Pixels Size() const { return size; }
    GLuint ColorTexture() const { return color; }
    /// With depths and one sample only; they are read in the red channel, and the stencil not at all.
    GLuint DepthTexture() const { return depths; }

    void Bind() const;
    /// Into `copy`, of the same size, within each place in pixels. Neither may have more than one sample.
    void CopyDepthsTo(const Framebuffer& copy, std::span<const Rect> places) const;
    /// Brings the texture up to date with what was drawn, and leaves it bound for `Read`.
    void Resolve() const;

private:
    struct Multisampled {
        GlFramebuffer framebuffer;
        GlRenderbuffer color, depths;
    };

    Pixels size;
    GlFramebuffer framebuffer;
    GlTexture color, depths;
    std::optional<Multisampled> multisampled;
};

}  // namespace engine
