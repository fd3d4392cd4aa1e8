#pragma once

#include <string>
#include <vector>

#include "bake/sprites/Picture.h"
#include "base/Result.h"

namespace bake {

struct EffectSheetRequest {
    /// Effect keys, skills' names, or a boss's effects such as "boss:Slash". Without any, all of them.
    std::vector<std::string> shows;
    /// Seconds after the start, in order.
    std::vector<float> moments{.1f, .35f, .75f};
    bool night = false;
    int cellSize = 200;
};

/// Draws each show on a lawn at each moment, from the angle of the field camera.
base::Result<Picture> DrawEffectSheet(const EffectSheetRequest& request);

}  // namespace bake
