#pragma once

#include <deque>

#include "engine/render/PostVolume.h"
#include "engine/render/gl/Painter.h"

namespace engine {

/// Takes the picture of the world to the screen, with bloom, smoothed edges, vignette and colour.
class PostPass {
public:
    explicit PostPass(Painter& painter) : painter(painter) {}

    void Draw(const Framebuffer& scene, Pixels screen, const PostEffects& effects);

private:
    void Bloom(const Framebuffer& scene, const PostEffects& effects);
    /// Runs a shader over all of whatever is bound.
    void Filter(Material& material, const Framebuffer& source);

    Painter& painter;
    /// Ever smaller and more blurred pictures of what glows.
    std::deque<Framebuffer> glows;
};

}  // namespace engine
