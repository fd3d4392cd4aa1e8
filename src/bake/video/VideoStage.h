#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// "video/NAME.yaml", a storyboard, becomes "video/NAME.ogv".
Stage VideoStage();

}  // namespace bake
