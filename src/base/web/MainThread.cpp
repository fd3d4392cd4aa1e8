// The browser's main thread is the only one: work offloaded to another thread runs on it instead, a slice of the frame
// at a time, so that a long load goes on between frames and the page stays live.
#include "base/MainThread.h"

#include <deque>
#include <exception>
#include <utility>
#include <vector>

namespace base::MainThread {
namespace {

using Clock = std::chrono::steady_clock;

/// How much of a frame offloaded work may take. The work that starts inside it runs to its end, so at least one piece
/// runs each frame however long it takes.
constexpr Clock::duration SliceOfFrame = std::chrono::milliseconds(8);

struct Shared {
    ~Shared() { exiting.request_stop(); }

    std::stop_source exiting;
    /// When the slice that runs now ends.
    Clock::time_point sliceEnds = Clock::time_point::max();
    std::vector<Work> posted;
    std::deque<Work> offloaded;
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

/// Runs offloaded work, in the order that it came, until none is left or `deadline` passes; true when none is left.
bool RunOffloaded(Clock::time_point deadline) {
    Shared& shared = TheShared();
    shared.sliceEnds = deadline;
    do {
        if (shared.offloaded.empty()) break;
        Work work = std::move(shared.offloaded.front());
        shared.offloaded.pop_front();
        work();
    } while (Clock::now() < deadline);
    shared.sliceEnds = Clock::time_point::max();
    return shared.offloaded.empty();
}

}  // namespace

void Post(Work work) {
    TheShared().posted.push_back(std::move(work));
}

std::size_t RunPosted() {
    RunOffloaded(Clock::now() + SliceOfFrame);
    std::vector<Work> due = std::exchange(TheShared().posted, {});
    for (Work& work : due) work();
    return due.size();
}

void Offload(Work work) {
    TheShared().offloaded.push_back(std::move(work));
}

void Alongside(Work work, Work meanwhile) {
    std::exception_ptr failed;
    try {
        work();
    } catch (...) {
        failed = std::current_exception();
    }
    meanwhile();
    if (failed) std::rethrow_exception(failed);
}

void Share(std::size_t count, std::size_t /*helpers*/, const std::function<void(std::size_t)>& each) {
    for (std::size_t i = 0; i < count; ++i) each(i);
}

bool SliceSpent() {
    return Clock::now() >= TheShared().sliceEnds;
}

std::stop_token Exiting() {
    return TheShared().exiting.get_token();
}

bool WaitForOffloaded(std::chrono::milliseconds limit) {
    return RunOffloaded(Clock::now() + limit);
}

}  // namespace base::MainThread
