#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

#include "base/UniqueFunction.h"

/// The meeting point of the main thread and the threads that work for it.
namespace base::MainThread {

using Work = UniqueFunction<void()>;

/// From any thread: has the main thread run `work` at its next `RunPosted`.
void Post(Work work);

/// Runs what was posted so far, in order, and tells how much that was. The engine calls it once a frame.
std::size_t RunPosted();

/// Runs `work` on another thread. It may block: a busy thread never holds up other work.
void Offload(Work work);

/// Offloads `work` while this thread does `meanwhile`, and returns when both are done. What either throws comes out
/// here.
void Alongside(Work work, Work meanwhile);

/// Runs `each` for every number below `count`, on this thread and on at most `helpers` others, which take the next
/// number as they get to it; returns when all are done. What any throws comes out here once all have stopped. For
/// short work that allocates little: the threads that help are kept for such work alone.
void Share(std::size_t count, std::size_t helpers, const std::function<void(std::size_t)>& each);

/// For long offloaded work that goes in steps: whether to stop at the end of this step and offload the rest anew. Only
/// the browser, whose one thread runs offloaded work a slice of each frame at a time, ever says yes.
bool SliceSpent();

/// Asks for a stop when the process exits, which waits for offloaded work: work that may block for long watches it.
std::stop_token Exiting();

/// Waits until no offloaded work is running; false when `limit` passes first.
bool WaitForOffloaded(std::chrono::milliseconds limit);

}  // namespace base::MainThread
