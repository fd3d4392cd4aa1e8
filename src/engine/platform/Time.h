#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the frame loop. They stand still within a frame.
class Time {
public:
    /// Game time never steps further in one frame, so that a hitch skips nothing.
    static constexpr float LongestStep = .1f;

    /// Seconds of game time, which follows the time scale.
    static double Now() { return clocks.now; }
    static float Delta() { return clocks.delta; }

    /// Seconds of real time, which runs on through slow motion and pauses.
    static double Real() { return clocks.real; }
    static float RealDelta() { return clocks.realDelta; }

    static std::int64_t FrameCount() { return clocks.frames; }

    /// The scale that was last set; a pause does not change it.
    static float Scale() { return clocks.scale; }
    static void SetScale(float scale) { clocks.scale = scale; }

    /// While paused, game time stands still whatever the scale is.
    static bool Paused() { return clocks.paused; }
    static void SetPaused(bool paused) { clocks.paused = paused; }

private:
    friend class World;

    struct Clocks {
        double now = 0, real = 0;
        float delta = 0, realDelta = 0;
        std::int64_t frames = 0;
        float scale = 1;
        bool paused = false;
    };

    static void Advance(double realSeconds);

    static Clocks clocks;
};

/// The game time that is left until `moment`; 0 once it has passed.
inline float SecondsUntil(double moment) {
    return moment > Time::Now() ? static_cast<float>(moment - Time::Now()) : 0.f;
}

}  // namespace engine
