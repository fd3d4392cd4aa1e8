#pragma once

#include <array>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

/// A key or a mouse button. `pressed` and `released` hold for the one frame in which it happened.
struct ButtonState {
    bool held = false, pressed = false, released = false;
};

/// A key that went down or repeated, or else text that was typed.
struct Keystroke {
    std::optional<Key> key = {};
    std::string text = {};
    bool shift = false, control = false;
};

struct KeyboardState {
    const ButtonState& operator[](Key key) const { return keys.at(static_cast<std::size_t>(key)); }

    std::array<ButtonState, KeyCount> keys;
    /// This frame's, in order.
    std::vector<Keystroke> strokes;
};

struct MouseState {
    Vec2 position{};
    /// Of this frame.
    Vec2 delta{}, scroll{};
    ButtonState left, right, middle;
};

/// A finger, from the frame in which it began to the one in which it ended. Those are never the same frame.
struct Touch {
    bool Over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{}, delta{};
};

/// What the player's devices are doing in one frame.
class InputState {
public:
    /// Forgets what held only for the last frame.
    void BeginFrame();

    /// False when the event would hide something that already happened in this frame, and has to wait for the next.
    bool Take(const InputEvent& event);

    KeyboardState keyboard;
    MouseState mouse;
    /// The oldest first.
    std::vector<Touch> touches;
    Vec2 stick{};

private:
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const StickEvent& event);

    /// After a click or a key that may move the focus, the game gets its turn before anything else is taken.
    bool frameIsFull = false;
};

}  // namespace engine
