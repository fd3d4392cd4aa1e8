#pragma once

#include <cairo.h>

#include "bake/video/Storyboard.h"

namespace bake {

/// Paints the frames of a storyboard, which must outlive it.
class Compositor {
public:
    Compositor(Job& job, const Storyboard& board);

    /// Words of 0x..RRGGBB, the top row first, good until the next call.
    std::span<const std::uint32_t> FrameAt(float seconds);

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    static Surface ToSurface(const Picture& picture);

    const Storyboard& board;
    /// One for each layer.
    std::vector<Surface> drawings;
    Surface frame;
};

}  // namespace bake
