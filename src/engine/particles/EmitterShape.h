#pragma once

#include "engine/math/RandomStream.h"
#include "engine/math/Rotations.h"

namespace engine {

class Fields;

/// Where around its entity a particle is born, and which way it sets off.
struct EmitterShape {
    enum class Kind {
        /// At the origin, along +z.
        Point,
        /// Outwards.
        Sphere,
        /// From a disc in the xy plane, along +z and up to `angle` away from it.
        Cone,
        /// In the xy plane, outwards.
        Circle,
        /// As large as `scale`, along +z.
        Box,
    };

    /// A point, and a direction of length one.
    struct Birth {
        Vec3 position, direction;
    };

    void Describe(Fields& fields);
    Birth Draw(RandomStream& random) const;

    Kind kind = Kind::Point;
    float radius = 1.f;
    /// The share of the radius that is filled, from the rim inwards.
    float thickness = 1.f;
    float angle = 25.f;

    Vec3 position{0.f};
    /// Turning by -90 about x stands a cone up and lays a circle flat.
    Quat rotation = NoRotation;
    Vec3 scale{1.f};
};

}  // namespace engine
