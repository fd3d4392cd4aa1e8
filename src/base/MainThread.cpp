#include "base/MainThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace base::MainThread {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<Work> posted;
};

/// Threads that are started when all are busy and kept for the next job.
class Workers {
public:
    void Start(Work work) {
        const std::scoped_lock lock(mutex);
        // First the thread, so that one that cannot be made leaves no work waiting for it.
        if (unfinished + 1 > threads.size()) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
        waiting.push_back(std::move(work));
        ++unfinished;
        workCame.notify_one();
    }

    bool WaitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return workEnded.wait_for(lock, limit, [this] { return unfinished == 0; });
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (workCame.wait(lock, stop, [this] { return !waiting.empty(); })) {
            Work work = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            std::exchange(work, nullptr)();
            lock.lock();
            --unfinished;
            workEnded.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any workCame;
    std::condition_variable workEnded;
    std::deque<Work> waiting;
    std::size_t unfinished = 0;
    std::vector<std::jthread> threads;
};

/// The workers end first, since they post to the mailbox.
struct Shared {
    ~Shared() { exiting.request_stop(); }

    std::stop_source exiting;
    Mailbox mailbox;
    Workers workers;
    /// Only for shared work, which is short and allocates nothing: threads that load and decode keep memory of their
    /// own to allocate from, which more of them would hold on to.
    Workers sharers;
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

}  // namespace

void Post(Work work) {
    Mailbox& mailbox = TheShared().mailbox;
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.posted.push_back(std::move(work));
}

std::size_t RunPosted() {
    Mailbox& mailbox = TheShared().mailbox;
    std::vector<Work> due;
    {
        const std::scoped_lock lock(mailbox.mutex);
        due.swap(mailbox.posted);
    }
    for (Work& work : due) work();
    return due.size();
}

void Offload(Work work) {
    TheShared().workers.Start(std::move(work));
}

void Alongside(Work work, Work meanwhile) {
    std::packaged_task<void()> offloaded(std::move(work));
    std::future<void> done = offloaded.get_future();
    Offload(std::move(offloaded));
    try {
        meanwhile();
    } catch (...) {
        done.wait();
        throw;
    }
    done.get();
}

void Share(std::size_t count, std::size_t helpers, const std::function<void(std::size_t)>& each) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) each(i);
    };
    std::vector<std::future<void>> helped;
    std::exception_ptr failed;
    try {
        for (std::size_t i = 0; i < std::min(helpers, count > 0 ? count - 1 : 0); ++i) {
            std::packaged_task<void()> offloaded(work);
            helped.push_back(offloaded.get_future());
            TheShared().sharers.Start(std::move(offloaded));
        }
        work();
    } catch (...) {
        failed = std::current_exception();
        next = count;
    }
    for (std::future<void>& done : helped) {
        try {
            done.get();
        } catch (...) {
            if (!failed) failed = std::current_exception();
        }
    }
    if (failed) std::rethrow_exception(failed);
}

bool SliceSpent() {
    return false;
}

std::stop_token Exiting() {
    return TheShared().exiting.get_token();
}

bool WaitForOffloaded(std::chrono::milliseconds limit) {
    return TheShared().workers.WaitUntilIdle(limit);
}

}  // namespace base::MainThread
