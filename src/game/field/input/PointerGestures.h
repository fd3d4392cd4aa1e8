#pragma once

#include <set>

#include "engine/input/InputState.h"
#include "game/Prelude.h"

namespace game {

/// What the mouse or the fingers did to the world in one frame. Lengths are density-independent points.
struct Gesture {
    /// In pixels.
    std::optional<Vec2> tap;
    Vec2 drag{0.f};
    /// How far two fingers moved apart.
    float spread = 0.f;
    /// 1 or -1 in a frame in which the wheel moved, by however much.
    float wheel = 0.f;
};

/// Tells taps from drags and pinches, and leaves alone whatever begins on the interface.
class PointerGestures {
public:
    /// Once a frame.
    Gesture Read();

private:
    struct Press {
        Vec2 start, last;
        double startTime;
        bool dragging = false;
    };

    void ReadTouches(Gesture& gesture);
    void ReadFinger(const engine::Touch& finger, Gesture& gesture);
    void ReadMouse(Gesture& gesture);
    void BeginPress(Vec2 point) { press = Press{point, point, Time::Real()}; }
    void UpdatePress(Vec2 point, Gesture& gesture);
    void EndPress(Vec2 point, Gesture& gesture);

    std::set<int> uiTouchIds;
    std::optional<Press> press;
    std::optional<float> lastPinchDistance;
};

}  // namespace game
