#pragma once

#include "engine/scene/Routine.h"

namespace engine {

inline Wait NextFrame() {
    return {};
}

/// These wait for one frame at least.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);

/// Does not wait when the condition holds already.
Wait Until(std::function<bool()> condition);

/// The same, but no longer than that on the real clock.
Wait UntilWithin(float realSeconds, std::function<bool()> condition);

template <class T>
Wait DoneWithin(float realSeconds, base::Task<T> task) {
    return UntilWithin(realSeconds, [task] { return task.Done(); });
}

/// Calls `step` once a frame with the share of the time that has passed: first 0, last 1.
Routine Over(float gameSeconds, std::function<void(float)> step);
Routine OverReal(float realSeconds, std::function<void(float)> step);

/// `Run(After(Seconds(2), [this] { ... }))`
Routine After(Wait wait, std::function<void()> action);

}  // namespace engine
