#pragma once

#include "engine/render/resources/Texture.h"

namespace engine {

/// Seamless noise for clouds, ground, water and lava: broad in red, middling in green, fine in blue.
Texture MakeNoiseTexture();

}  // namespace engine
