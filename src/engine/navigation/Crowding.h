#pragma once

#include <span>

#include "engine/math/Vectors.h"

namespace engine {

class NavAgent;

/// An agent as the others see it at the start of a step.
struct Walker {
    NavAgent* agent;
    Vec3 position;
    float radius;
    int priority;
    bool avoids;
    bool moving;
};

/// How the agents around one bear on its step.
struct Crowding {
    /// `corner` is the point that `self` is walking straight to, and `end` is where its path ends.
    static Crowding Around(const Walker& self, std::span<const Walker> crowd, const Vec3& corner, const Vec3& end);

    /// Added to the unit direction of travel, to pass those ahead.
    Vec3 swerve{0.f};
    /// The move that would end all overlaps.
    Vec3 push{0.f};
    /// Someone whom it touches stands where its path ends.
    bool endTaken = false;
};

}  // namespace engine
