#pragma once

#include "game/Prelude.h"

namespace game {

// The HUD moves in real time, so that it stays alive through pauses and slow motion.

/// A sine wave from -1 to 1. `rate` is in radians a second.
inline float RealSwing(float rate) {
    return static_cast<float>(std::sin(rate * Time::Real()));
}

/// The alpha of a glow that asks to be pressed.
inline float GlowAlpha(float rate) {
    return std::abs(RealSwing(rate)) * .25f + .35f;
}

/// One frame's step towards `goal`.
inline void Ease(float& value, float goal, float perSecond) {
    value = engine::MoveTowards(value, goal, perSecond * Time::RealDelta());
}

}  // namespace game
