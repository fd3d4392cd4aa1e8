/*
 * Checks the MainThread that runs offloaded work on the calling thread, in slices. Offload merely
 * queues; RunPosted works through the queue until the frame's slice is spent and then runs what
 * was posted, while WaitForOffloaded keeps going until the queue is empty or its limit passes.
 * Plain variables are enough for the results, because the work runs inside those calls.
 */
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/MainThread.h"

namespace base {
namespace {

using namespace std::chrono_literals;

}  // namespace

TEST(WebMainThread, OffloadedWorkRunsInOrderAtTheNextFrameAndWhatItPostsRunsThen) {
    std::string done;
    MainThread::Offload([&] { done += 'a'; });
    MainThread::Offload([&] {
        done += 'b';
        MainThread::Post([&] { done += 'c'; });
    });
    EXPECT_EQ(done, "");
    // The count covers the one posted callback, not the two offloaded pieces. That callback was
    // posted during this same call and still runs in it.
    EXPECT_EQ(MainThread::RunPosted(), 1u);
    EXPECT_EQ(done, "abc");
    EXPECT_EQ(MainThread::RunPosted(), 0u);
}

TEST(WebMainThread, AFrameTakesOnlyItsSliceOfTheWorkButAlwaysSome) {
    int done = 0;
    for (int i = 0; i < 3; ++i) {
        MainThread::Offload([&] {
            // Each piece outlasts a slice, so a frame starts one and leaves the rest. Running at
            // least one keeps the queue moving.
            std::this_thread::sleep_for(20ms);
            ++done;
        });
    }
    MainThread::RunPosted();
    EXPECT_EQ(done, 1);
    MainThread::RunPosted();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(MainThread::WaitForOffloaded(1s));
    EXPECT_EQ(done, 3);
}

TEST(WebMainThread, SteppedWorkIsToldToStopOnlyOnceItsSliceIsSpent) {
    using Clock = std::chrono::steady_clock;
    EXPECT_FALSE(MainThread::SliceSpent()) << "outside a slice nothing has to give way";
    bool spentAtOnce = true;
    Clock::time_point spent;
    MainThread::Offload([&] {
        // Asked at the very start of the slice, this must be false, or long work would give way
        // without getting anything done.
        spentAtOnce = MainThread::SliceSpent();
        while (!MainThread::SliceSpent()) std::this_thread::sleep_for(1ms);
        spent = Clock::now();
    });
    // From before the slice began, so that a busy machine, which only makes the steps longer, cannot fail it.
    const Clock::time_point posted = Clock::now();
    MainThread::RunPosted();
    EXPECT_FALSE(spentAtOnce);
    EXPECT_GE(spent - posted, 2ms) << "a frame's slice is a few milliseconds";
    EXPECT_LT(spent - posted, 100ms) << "a frame's slice is a few milliseconds";
    EXPECT_FALSE(MainThread::SliceSpent());
}

TEST(WebMainThread, WaitingForOffloadedWorkRunsWhatItOffloadsInTurnUntilTheLimit) {
    int done = 0;
    MainThread::Offload([&] {
        ++done;
        // This piece is queued while the wait is already running, and the wait must pick it up as
        // well.
        MainThread::Offload([&] { ++done; });
    });
    EXPECT_TRUE(MainThread::WaitForOffloaded(1s));
    EXPECT_EQ(done, 2);

    MainThread::Offload([] { std::this_thread::sleep_for(30ms); });
    MainThread::Offload([&] { ++done; });
    // A running piece is not interrupted: the 30 ms sleep overruns the 10 ms limit, and the next
    // piece stays queued, so done is still 2.
    EXPECT_FALSE(MainThread::WaitForOffloaded(10ms));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(MainThread::WaitForOffloaded(1s));
}

TEST(WebMainThread, AlongsideRunsBothSidesAndPassesOnWhatEitherThrows) {
    bool ranHere = false;
    // A throw on one side must not keep the other from running.
    EXPECT_THROW(MainThread::Alongside([] { throw std::runtime_error("there"); }, [&] { ranHere = true; }),
                 std::runtime_error);
    EXPECT_TRUE(ranHere);
    bool ranThere = false;
    EXPECT_THROW(MainThread::Alongside([&] { ranThere = true; }, [] { throw std::logic_error("here"); }),
                 std::logic_error);
    EXPECT_TRUE(ranThere);
}

}  // namespace base
