#pragma once

#include <cmath>

#include "base/Result.h"
#include "server/progression/events/GameEvent.h"

namespace server {

/// Far beyond any scene, and where a float still tells centimetres apart.
inline constexpr float WorldReach = 100'000;
/// The game turns headings into 0..360 degrees.
inline constexpr float FullTurn = 360;

/// Within `reach` of zero, and a number.
inline bool Within(float value, float reach) {
    return std::abs(value) <= reach;
}

/// Fails for an event whose numbers no play could have sent: a count or level below zero or beyond what a record
/// holds, a position outside every world, a heading of more than a turn. What is stored must read back, and mean
/// something when it does.
base::Result<> CheckNumbers(const GameEvent& event);

}  // namespace server
