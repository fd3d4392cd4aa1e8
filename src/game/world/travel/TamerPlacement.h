#pragma once

#include "game/Prelude.h"

namespace game {

class TamerMotor;

/// Until the tamer of a new scene stands on the navigation mesh, but for no more frames than that.
Routine WaitForTamer(int mostFrames);

/// Puts the tamer somewhere at once, with the partner beside them and the camera on them.
void PlaceTamer(TamerMotor& tamer, const Vec3& spot, float yaw);

}  // namespace game
