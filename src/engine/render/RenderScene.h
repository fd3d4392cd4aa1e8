#pragma once

#include <vector>

#include "base/Event.h"

namespace engine {

class Camera;
class Light;
class Overlay;
class PostVolume;
class Renderer;

/// The world's service that knows all there is to draw. Components list themselves while they are enabled.
struct RenderScene {
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;
    std::vector<PostVolume*> volumes;

    /// Raised only for frames that are drawn.
    base::Event<Overlay&> FillingOverlay;
};

}  // namespace engine
