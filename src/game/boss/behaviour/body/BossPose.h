#pragma once

#include "game/Prelude.h"

namespace game {

/// How the giant holds itself, in degrees from its rest pose.
struct BossPose {
    /// How fast the bones follow, per second.
    float speed = 8.f;
    /// In metres.
    float hipsDrop = 0.f;
    Vec3 spine{0.f}, chest{0.f}, head{0.f};
    /// Of the arm on the +x side. The other one mirrors it.
    Vec3 upperArms{0.f}, lowerArms{0.f};
    /// The pitch of the leg on the +x side, and of the other.
    Vec2 upperLegs{0.f}, lowerLegs{0.f};
};

}  // namespace game
