// The desktop's frame loop: frames at the game's rate, sleeping in between.
#include "engine/platform/App.h"

#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MinimizedFrameRate = 15;

/// Sleeps until the next frame is due, and returns that time. Frames that run late are not made up for.
Clock::time_point Pace(Clock::time_point lastDue, int framesPerSecond) {
    const auto interval =
        framesPerSecond > 0 ? Clock::duration(std::chrono::seconds(1)) / framesPerSecond : Clock::duration::zero();
    const Clock::time_point due = std::max(lastDue + interval, Clock::now());
    std::this_thread::sleep_until(due);
    return due;
}

}  // namespace

void App::Run() {
    Clock::time_point due = Clock::now(), lastFrame = due;
    while (!Application::Current().QuitAsked()) {
        const Clock::time_point now = Clock::now();
        Play(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        due = Pace(due, window->Minimized() ? MinimizedFrameRate : Application::Current().targetFrameRate);
    }
}

}  // namespace engine
