/*
 * Computes a 256 by 256 tile of Perlin noise on the processor, three scales in three colour
 * channels, and returns it as a repeating texture.
 */
#include "engine/render/gl/NoiseTexture.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr int Size = 256;

/// `cells` is how many features of the first octave fit across.
float Octaves(Vec2 uv, float cells, int count) {
    float sum = 0.f, weight = .55f;
    // The period handed to the noise doubles with `cells`, so each octave closes at the tile's
    // edge; that needs a whole number of cells.
    for (int octave = 0; octave < count; ++octave, cells *= 2.f, weight *= .5f)
        sum += weight * glm::perlin(uv * cells + Vec2(.37f, .61f) * static_cast<float>(octave + count), Vec2(cells));
    return .5f + sum;
}

}  // namespace

Texture MakeNoiseTexture() {
    Image image = Image::Blank({Size, Size});
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vec2 uv = Vec2(x, y) / static_cast<float>(Size);
            image.Set({x, y}, {Octaves(uv, 5.f, 4), Octaves(uv, 17.f, 2), Octaves(uv, 71.f, 1)});
        }
    }
    return Texture(std::move(image), {.repeat = true});
}

}  // namespace engine
