/*
 * Checks the two ways MainThread spreads work over threads: Alongside runs a pair of functions,
 * and Share runs one function for a range of numbers. Both must return only after their work has
 * ended, since that work refers to locals of the caller, and both hand exceptions back to the
 * caller.
 */
#include "base/MainThread.h"

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::chrono_literals;

/// Waits for the other side to have started too; false when it never does.
bool Meets(std::atomic<int>& started) {
    // If the sides ran one after the other, the first would wait out the ten seconds and return
    // false, while the second would find the count at 2 and return true. Both results therefore
    // have to be checked.
    ++started;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (started < 2) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

TEST(MainThread, AlongsideRunsBothSidesAtOnce) {
    std::atomic<int> started = 0;
    bool offloadedMet = false, hereMet = false;
    MainThread::Alongside([&] { offloadedMet = Meets(started); }, [&] { hereMet = Meets(started); });
    EXPECT_TRUE(offloadedMet);
    EXPECT_TRUE(hereMet);
}

TEST(MainThread, AlongsideWaitsForBothSidesAndPassesOnWhatEitherThrows) {
    std::atomic<bool> finished = false;
    const auto slow = [&] {
        std::this_thread::sleep_for(50ms);
        finished = true;
    };
    // The calling side throws at once while the other still sleeps. Finished being true afterwards
    // shows that the exception was held back until slow had ended.
    EXPECT_THROW(MainThread::Alongside(slow, [] { throw std::runtime_error("here"); }), std::runtime_error);
    EXPECT_TRUE(finished);
    EXPECT_THROW(MainThread::Alongside([] { throw std::runtime_error("there"); }, [] {}), std::runtime_error);
}

TEST(MainThread, ShareRunsEachNumberOnceOnSeveralThreads) {
    constexpr std::size_t Count = 64;
    std::vector<std::atomic<int>> runs(Count);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> started = 0;
    MainThread::Share(Count, 3, [&](std::size_t i) {
        ++runs[i];
        // The first two meet, so that at least two threads take part.
        if (i < 2) Meets(started);
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    for (const std::atomic<int>& run : runs) EXPECT_EQ(run, 1);
    EXPECT_GE(threads.size(), 2u);
    // Three helpers plus the calling thread make four at most.
    EXPECT_LE(threads.size(), 4u);

    MainThread::Share(0, 3, [](std::size_t) { ADD_FAILURE(); });
}

TEST(MainThread, SharePassesOnWhatOneThrowsOnceAllHaveStopped) {
    std::atomic<int> finished = 0;
    const auto work = [&](std::size_t i) {
        if (i == 5) throw std::runtime_error("five");
        std::this_thread::sleep_for(1ms);
        ++finished;
    };
    EXPECT_THROW(MainThread::Share(40, 3, work), std::runtime_error);
    // The count is taken right after Share returns. An item still running would finish within the
    // 20 ms pause and raise it.
    const int seen = finished;
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(finished, seen) << "nothing still runs";
}

}  // namespace base
