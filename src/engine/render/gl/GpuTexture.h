#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/resources/Texture.h"

namespace engine {

/// A texture's twin on the device.
class GpuTexture {
public:
    /// Sends whatever has changed since the last call.
    GLuint Updated(const Texture& texture);

private:
    GlTexture name;
    Pixels size{};
    int channels = 0;
};

}  // namespace engine
