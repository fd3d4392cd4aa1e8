#pragma once

#include <span>

#include "engine/scene/Entity.h"
#include "engine/terrain/Ground.h"

namespace engine {

/// Everything that decides where a scene can be walked.
struct NavGeometry {
    /// The terrain, and every enabled collider that is no trigger and is not part of an agent or an obstacle. The
    /// trees may be held.
    static NavGeometry Gather(std::span<Entity* const> roots);

    static void Pack(auto& self, auto& bytes) { bytes(self.ground, self.groundPosition, self.solids, self.starts); }

    Ground ground;
    Vec3 groundPosition{0.f};
    /// Three corners for each triangle.
    std::vector<Vec3> solids;
    /// Only what can be walked to from one of these is kept; without any, the largest stretch.
    std::vector<Vec3> starts;
};

}  // namespace engine
