#pragma once

#include "bake/oven/Stage.h"

namespace bake {

/// Every stage of the bake, in the order in which they need each other.
std::vector<Wave> Waves();

}  // namespace bake
