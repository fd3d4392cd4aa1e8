#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/MainThread.h"
#include "base/Result.h"
#include "base/UniqueFunction.h"

namespace base {

template <class T>
class Promise;

/// Work that ends later, on the main thread, with a `Result<T>`. Copies share the one outcome. It can be polled,
/// awaited, or dropped (the work still runs to its end). A function that returns a task may itself be a coroutine
/// that awaits other tasks: it runs at once to its first wait, and takes its parameters by value.
template <class T = void>
class Task {
public:
    struct promise_type;

    /// No work at all: never done.
    Task() = default;

    bool Valid() const { return state != nullptr; }
    bool Done() const { return state && state->outcome; }
    bool Faulted() const { return Done() && !*state->outcome; }
    bool Succeeded() const { return Done() && !Faulted(); }

    /// Only once `Done`.
    const Result<T>& Outcome() const { return state->outcome.value(); }

    /// Calls `next` with the outcome: at once when there is one, else when it comes.
    void Then(UniqueFunction<void(const Result<T>&)> next) const {
        if (Done()) return next(Outcome());
        state->continuations.push_back(std::move(next));
    }

    bool await_ready() const { return Done(); }
    Result<T> await_resume() const { return Outcome(); }
    void await_suspend(std::coroutine_handle<> waiter) const {
        Then([waiter](const Result<T>&) { waiter.resume(); });
    }

private:
    friend class Promise<T>;

    struct State {
        std::optional<Result<T>> outcome;
        std::vector<UniqueFunction<void(const Result<T>&)>> continuations;
    };

    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// The end of a task that its maker holds. Main thread only; the first outcome counts.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    void Complete(Result<T> outcome) const {
        const auto kept = state;
        if (kept->outcome) return;
        kept->outcome = std::move(outcome);
        for (auto& next : std::exchange(kept->continuations, {})) next(*kept->outcome);
    }

private:
    std::shared_ptr<typename Task<T>::State> state = std::make_shared<typename Task<T>::State>();
};

template <class T>
struct Task<T>::promise_type {
    Task get_return_object() { return promise.GetTask(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_value(Result<T> outcome) { promise.Complete(std::move(outcome)); }
    void unhandled_exception() { std::terminate(); }

    Promise<T> promise;
};

/// Runs `work`, which returns a `Result<T>`, on another thread.
template <class Work, class T = typename std::invoke_result_t<Work>::value_type>
Task<T> InBackground(Work work) {
    Promise<T> promise;
    MainThread::Offload([promise, job = std::move(work)]() mutable {
        MainThread::Post([done = std::move(promise), outcome = job()]() mutable { done.Complete(std::move(outcome)); });
    });
    return promise.GetTask();
}

}  // namespace base
