#pragma once

#include "bake/models/Body.h"

namespace bake {

/// Darkens the vertices of one body's surface where the bodies of its model crowd round them.
void Occlude(Surface& surface, const Body& own, std::span<const Body> bodies, float modelSize);

}  // namespace bake
