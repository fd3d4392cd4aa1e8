/*
 * Builds waits as conditions polled by the run, and small routines on top of them. Deadlines are
 * fixed when the wait is made, not when it is awaited.
 */
#include "engine/scene/Waits.h"

#include "engine/platform/Time.h"

namespace engine {
namespace {

Routine OverTime(float seconds, float (*delta)(), std::function<void(float)> step) {
    // For 1 second at 0.25 a frame, `step` gets 0, 0.25, 0.5, 0.75 and then 1. For 0 seconds it
    // gets just 1.
    for (float passed = 0.f; passed < seconds; passed += delta()) {
        step(passed / seconds);
        co_await NextFrame();
    }
    step(1.f);
}

}  // namespace

Wait Seconds(float gameSeconds) {
    return {[end = Time::Now() + gameSeconds] { return Time::Now() >= end; }};
}

Wait RealSeconds(float realSeconds) {
    return {[end = Time::Real() + realSeconds] { return Time::Real() >= end; }};
}

Wait Until(std::function<bool()> condition) {
    // Tested before the move empties `condition`; a true result lets `co_await` go on without
    // suspending.
    const bool holds = condition();
    return {std::move(condition), holds};
}

Wait UntilWithin(float realSeconds, std::function<bool()> condition) {
    return Until(
        [holds = std::move(condition), end = Time::Real() + realSeconds] { return holds() || Time::Real() >= end; });
}

Routine Over(float gameSeconds, std::function<void(float)> step) {
    return OverTime(gameSeconds, Time::Delta, std::move(step));
}

Routine OverReal(float realSeconds, std::function<void(float)> step) {
    return OverTime(realSeconds, Time::RealDelta, std::move(step));
}

Routine After(Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    action();
}

}  // namespace engine
