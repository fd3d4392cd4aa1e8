/*
 * Moves GLM's Perlin noise, centred on zero, to the range from 0 to 1.
 */
#include "engine/math/Noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/math/Vectors.h"

namespace engine {

float PerlinNoise(float x, float y) {
    // Whole-number coordinates always give .5.
    return Clamp01(.5f + .5f * glm::perlin(Vec2(x, y)));
}

}  // namespace engine
