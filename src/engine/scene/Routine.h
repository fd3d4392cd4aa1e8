#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/Task.h"

namespace engine {

class RoutineRun;

/// What a routine waits for: a later frame on which `over` holds, or just the next one. See Waits.h.
struct Wait {
    std::function<bool()> over;
    bool alreadyOver = false;
};

/// A coroutine that is spread over frames. `Component::Run` starts one; inside, `co_await` takes a wait, a
/// `base::Task` or another routine. It outlives the call that made it, so it takes its parameters by value and is
/// never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RoutineRun;

    struct WaitAwaiter {
        bool await_ready() const;
        void await_suspend(Handle waiter);
        void await_resume() const {}

        RoutineRun* run;
        Wait wait;
    };

    template <class T>
    struct TaskAwaiter : WaitAwaiter {
        base::Result<T> await_resume() const { return task.Outcome(); }

        base::Task<T> task;
    };

    /// Goes on with another routine of the same run, unless the run was stopped.
    struct HandOver {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle from) const noexcept;
        void await_resume() const noexcept {}

        Handle to;
    };

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    HandOver final_suspend() noexcept { return {caller}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    WaitAwaiter await_transform(Wait wait) { return {run, std::move(wait)}; }

    template <class T>
    TaskAwaiter<T> await_transform(base::Task<T> task) {
        return {{run, {[task] { return task.Done(); }, task.Done()}}, task};
    }

    HandOver await_transform(Routine&& nested) {
        nested.handle.promise().run = run;
        nested.handle.promise().caller = Handle::from_promise(*this);
        return {nested.handle};
    }

    RoutineRun* run = nullptr;
    Handle caller;
};

/// A handle on a started routine. Assigning over it stops that routine; merely dropping it does not.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}
    RunningRoutine(RunningRoutine&&) noexcept = default;
    RunningRoutine& operator=(RunningRoutine other) {
        std::swap(run, other.run);
        other.Stop();
        return *this;
    }

    bool Running() const;
    explicit operator bool() const { return Running(); }

    /// A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
