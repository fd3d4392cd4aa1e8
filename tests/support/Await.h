#pragma once

#include <chrono>

#include "base/Task.h"

namespace test {

/// Plays the main thread until the task is done, for tests that run no frames.
template <class T>
base::Result<T> Await(const base::Task<T>& task) {
    while (!task.Done()) {
        base::MainThread::WaitForOffloaded(std::chrono::milliseconds(20));
        base::MainThread::RunPosted();
    }
    return task.Outcome();
}

}  // namespace test
