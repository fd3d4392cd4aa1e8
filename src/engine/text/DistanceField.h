#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vectors.h"

namespace engine {

/// A glyph as each texel's distance from its edge, from which it is drawn sharp at any size and with any outline.
/// FreeType makes these too, but at 2 to 9 ms each a new line of text would drop frames.
struct DistanceField {
    static constexpr int TexelsPerEm = 48;
    /// How far from the edge distances reach: 255 is this far inside, 0 this far outside.
    static constexpr int Reach = 8;

    struct Edge {
        Vec2 from, to;
    };

    /// From closed contours, in texels.
    static DistanceField Of(std::span<const Edge> edges);

    /// Of the bottom left corner, from the glyph's own origin.
    glm::ivec2 origin{};
    glm::ivec2 size{};
    /// The bottom row first.
    std::vector<std::uint8_t> texels;
};

}  // namespace engine
