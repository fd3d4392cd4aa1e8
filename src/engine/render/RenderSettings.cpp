/*
 * Hands out the shared settings by reference, so callers change them in place.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/World.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    return Service<RenderSettings>();
}

}  // namespace engine
