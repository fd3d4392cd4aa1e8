#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// "music/NAME.abc" becomes "music/NAME.ogg", a seamless loop.
Stage MusicStage();

}  // namespace bake
