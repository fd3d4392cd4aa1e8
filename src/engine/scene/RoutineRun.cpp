/*
 * Drives a routine and those nested in it as one run, resuming the innermost directly once its
 * wait is over.
 */
#include "engine/scene/RoutineRun.h"

#include "engine/platform/Time.h"

namespace engine {

RoutineRun::RoutineRun(Routine routine) : outermost(std::move(routine)), innermost(outermost->handle) {
    innermost.promise().run = this;
}

void RoutineRun::Resume() {
    // While this is set, `Stop` only marks the run as ended, since destroying a coroutine that is
    // executing is not allowed.
    executing = true;
    innermost.resume();
    executing = false;
    if (ended) outermost.reset();
}

void RoutineRun::ResumeIfDue() {
    if (ended || waitingSinceFrame == Time::FrameCount()) return;
    if (!waitOver || waitOver()) Resume();
}

void RoutineRun::Stop() {
    if (std::exchange(ended, true)) return;
    if (!executing) outermost.reset();
}

bool Routine::WaitAwaiter::await_ready() const {
    // A stopped run suspends even on a finished wait, so it gets no further.
    return wait.alreadyOver && !run->ended;
}

void Routine::WaitAwaiter::await_suspend(Handle waiter) {
    run->innermost = waiter;
    run->waitOver = std::move(wait.over);
    run->waitingSinceFrame = Time::FrameCount();
}

std::coroutine_handle<> Routine::HandOver::await_suspend(Handle from) const noexcept {
    RoutineRun& run = *from.promise().run;
    // Without a caller the outermost routine has finished.
    if (!to) run.ended = true;
    if (run.ended) return std::noop_coroutine();
    return to;
}

bool RunningRoutine::Running() const {
    const auto live = run.lock();
    return live && !live->Ended();
}

void RunningRoutine::Stop() const {
    if (const auto live = run.lock()) live->Stop();
}

}  // namespace engine
