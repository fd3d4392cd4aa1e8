#pragma once

#include "engine/math/Color.h"

namespace engine {

/// One particle as it was born, and where it has got to. Its colour, size and angles at any age follow from these.
struct Particle {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    float lifetime = 1.f;
    float size = 1.f;
    Color color;
    /// Degrees, and degrees a second; z is the roll of a billboard.
    Vec3 angles{0.f}, spin{0.f};
    float age = 0.f;
};

}  // namespace engine
