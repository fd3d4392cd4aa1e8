#pragma once

#include <string>
#include <variant>

#include "engine/input/Key.h"
#include "engine/math/Vectors.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A key that is held sends more `down` events, which only text editing heeds.
struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;
};

/// Positions are pixels from the screen's bottom left corner.
struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button;
    bool down;
};

/// In notches; y is positive away from the player.
struct WheelEvent {
    Vec2 scroll;
};

struct TouchEvent {
    int id;
    TouchPhase phase;
    Vec2 position;
};

/// Where a gamepad's left stick now rests: up to 1 each way, y forward.
struct StickEvent {
    Vec2 value;
};

/// One thing that the player did. The window, the tests and the driver all speak in these.
using InputEvent =
    std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, StickEvent>;

}  // namespace engine
