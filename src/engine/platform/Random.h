#pragma once

#include "engine/math/RandomStream.h"

namespace engine {

/// The main thread's shared random numbers, different on every run. A test assigns it a seeded stream.
RandomStream& Random();

}  // namespace engine
