#include "base/MainThread.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::chrono_literals;

/// Waits for the other side to have started too; false when it never does.
bool Meets(std::atomic<int>& started) {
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
    EXPECT_THROW(MainThread::Alongside(slow, [] { throw std::runtime_error("here"); }), std::runtime_error);
    EXPECT_TRUE(finished);
    EXPECT_THROW(MainThread::Alongside([] { throw std::runtime_error("there"); }, [] {}), std::runtime_error);
}

}  // namespace base
