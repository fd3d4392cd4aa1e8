#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/resources/Texture.h"

namespace engine {

/// A texture's twin on the device.
class GpuTexture {
public:
    /// Sends whatever has changed since the last call. True when that was all of the picture.
    bool Update(const Texture& texture);
    GLuint Name() const { return name; }

private:
    GlTexture name;
    Pixels size{};
    int channels = 0;
};

}  // namespace engine
