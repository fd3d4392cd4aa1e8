#pragma once

#include "server/Clock.h"
#include "server/RandomId.h"

namespace server {

/// What the server takes from the world around it, so that a test can stand in for each. Called from any thread.
struct Environment {
    Clock clock = base::SystemUtcNow;
    std::function<std::uint64_t()> seed = RandomSeed;  // Of one script call's rolls. Tokens never come from it.
};

}  // namespace server
