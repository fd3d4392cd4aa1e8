#pragma once

#include <optional>

#include "engine/scene/Routine.h"

namespace engine {

/// One started routine, with the routines that it is in the middle of awaiting.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);

    bool Ended() const { return ended; }

    /// Runs to the next wait.
    void Resume();
    void ResumeIfDue();
    void Stop();

private:
    friend class Routine;

    std::optional<Routine> outermost;
    Routine::Handle innermost;
    std::function<bool()> waitOver;
    std::int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool ended = false;
};

}  // namespace engine
