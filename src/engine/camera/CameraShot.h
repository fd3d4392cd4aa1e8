#pragma once

#include "engine/math/Rotations.h"

namespace engine {

struct Lens {
    /// Vertical, in degrees.
    float fieldOfView = 40.f;
    float nearPlane = .3f, farPlane = 500.f;
};

/// Where a camera stands and how it sees.
struct CameraShot {
    Vec3 position{0.f};
    Quat rotation = NoRotation;
    Lens lens;
};

}  // namespace engine
