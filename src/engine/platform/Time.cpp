/*
 * Moves real time by the whole step and game time by a capped, scaled one.
 */
#include "engine/platform/Time.h"

#include <algorithm>

namespace engine {

Time::Clocks Time::clocks;

void Time::Advance(double realSeconds) {
    ++clocks.frames;
    clocks.real += realSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    // The cap comes before the scale: a 0.5 s hitch at scale 2 gives 0.2 s.
    clocks.delta = clocks.paused ? 0.f : std::min(clocks.realDelta, LongestStep) * clocks.scale;
    clocks.now += clocks.delta;
}

}  // namespace engine
