#pragma once

namespace engine {

/// Smooth noise from 0 to 1, with features about one unit across.
float PerlinNoise(float x, float y);

}  // namespace engine
