#pragma once

#include "engine/platform/App.h"

namespace game {

/// How Tirvast starts on a platform: its window, its content, its first scene, and all that starts by itself.
engine::AppOptions Startup(engine::Platform platform);

}  // namespace game
