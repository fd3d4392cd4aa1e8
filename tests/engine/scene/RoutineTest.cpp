/*
 * Checks when coroutines started on a component run, wait and end. Outer writes a and d around
 * Inner, which writes b, waits a frame and writes c, so the trace shows how far a run came. Steps
 * of the test world drive the frames and the clocks.
 */
#include "engine/WorldTest.h"
#include "engine/platform/Time.h"
#include "engine/scene/Waits.h"

namespace engine {
namespace {

class Host final : public Component {
public:
    Routine Outer() {
        trace += "a";
        co_await Inner();
        trace += "d";
    }

    Routine Inner() {
        trace += "b";
        co_await NextFrame();
        // Stop does not cut off the code that is running: c is still written. Outer is not resumed
        // afterwards, so d is missing.
        if (stopsItself) running.Stop();
        trace += "c";
    }

    // Taken by value, the task lives in the coroutine's own frame for as long as it waits.
    Routine Await(base::Task<std::string> task) { trace = (co_await task).value(); }

    std::string trace;
    bool stopsItself = false;
    RunningRoutine running;
};

class RoutineTest : public test::WorldTest {
protected:
    Host& host = Entity::Create("Host").Add<Host>();
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceAndNestsWithNoLostFrame) {
    host.running = host.Run(host.Outer());
    EXPECT_EQ(host.trace, "ab");
    Step();
    // One Step resumes Inner and lets Outer finish in the same frame.
    EXPECT_EQ(host.trace, "abcd");
    EXPECT_FALSE(host.running);
}

TEST_F(RoutineTest, MayStopItselfFromANestedRoutine) {
    host.stopsItself = true;
    host.running = host.Run(host.Outer());
    Step(2);
    EXPECT_EQ(host.trace, "abc");
}

TEST_F(RoutineTest, EndsWhenItsEntityIsHiddenButNotWhenItsComponentIsDisabled) {
    host.Run(host.Outer());
    host.SetEnabled(false);
    Step();
    EXPECT_EQ(std::exchange(host.trace, ""), "abcd");

    host.Run(host.Outer());
    // Hiding ends the routine for good; showing the entity again before the next frame does not
    // bring it back.
    host.Owner().SetActive(false);
    host.Owner().SetActive(true);
    Step();
    EXPECT_EQ(host.trace, "ab");
}

TEST_F(RoutineTest, APauseStopsGameTimeOnlyAndKeepsTheScale) {
    Time::SetScale(.5f);
    Time::SetPaused(true);
    host.Run(After(Seconds(1.f), [this] { host.trace += "game"; }));
    host.Run(After(RealSeconds(1.f), [this] { host.trace += "real "; }));
    StepFor(3.);
    Time::SetPaused(false);
    // At half scale 1.9 real seconds make .95 game seconds, just short of the wait. The further .2
    // bring it to 1.05.
    StepFor(1.9);
    EXPECT_EQ(host.trace, "real ");
    StepFor(.2);
    EXPECT_EQ(host.trace, "real game");
}

TEST_F(RoutineTest, AwaitsATaskThatMayOutliveIt) {
    const base::Promise<std::string> early, late;
    host.Run(host.Await(early.GetTask()));
    host.Run(host.Await(late.GetTask()));
    early.Complete("answer");
    Step();
    EXPECT_EQ(host.trace, "answer");

    host.Owner().DestroyNow();
    Step();
    // The waiting routine went with its host, so completing the promise must resume nothing. The
    // trace is not read here because the host no longer exists.
    late.Complete("too late");
    Step();
}

}  // namespace engine
