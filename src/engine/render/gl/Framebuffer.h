#pragma once

#include <optional>

#include "engine/render/gl/GlObject.h"
#include "engine/render/resources/Image.h"

namespace engine {

/// A picture on the device that is drawn into and then read as a texture. It starts clear.
class Framebuffer {
public:
    enum class Depth { Without, With };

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
