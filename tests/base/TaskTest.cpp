/*
 * Checks that a Task made from background work resumes its awaiting coroutine on the main thread,
 * passing on a value or an error.
 */
#include "base/Task.h"

#include <gtest/gtest.h>

namespace base {
namespace {

Task<int> Doubled(Task<int> input) {
    const Result<int> value = co_await input;
    if (!value) co_return Fail(value);
    co_return *value * 2;
}

}  // namespace

TEST(Task, CompletesOnlyOnTheMainThreadAndCarriesErrorsThroughAwaits) {
    const Task<int> good = Doubled(InBackground([] { return Result<int>(21); }));
    const Task<int> bad = Doubled(InBackground([]() -> Result<int> { return Fail("no {}", "luck"); }));
    Doubled(InBackground([] { return Result<int>(0); }));  // Abandoned.

    // The background work is over here, but the coroutines resume in RunPosted, so good is not yet
    // done.
    ASSERT_TRUE(MainThread::WaitForOffloaded(std::chrono::seconds(30)));
    EXPECT_FALSE(good.Done());

    MainThread::RunPosted();
    EXPECT_EQ(good.Outcome().value(), 42);
    ASSERT_TRUE(bad.Faulted());
    EXPECT_EQ(bad.Outcome().error().message, "no luck");
}

}  // namespace base
