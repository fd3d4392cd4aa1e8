#pragma once

#include <span>
#include <vector>

#include "base/Event.h"
#include "engine/input/InputState.h"
#include "engine/math/Geometry.h"

/// The player's keyboard, mouse, fingers and gamepad as they stand in this frame.
namespace engine::Input {

/// Queues an event for the next frame. Events keep their order, and a quick click is spread over two frames.
void Post(InputEvent event);

/// Whether posted events are still waiting for a frame.
bool Pending();

/// Raised in the input phase of every frame, once all of the below is up to date.
base::Event<>& Polled();

/// Game keys. None is pressed or held while a text field has the focus, nor in the frame in which it loses it.
bool Pressed(Key key);
bool Held(Key key);

/// The keys whatever has the focus, for text fields and those who open and close them.
const KeyboardState& RawKeyboard();

/// The UI tells here whether a text field has the focus.
void SetTyping(bool typing);
bool Typing();

/// And where on the screen, in its pixels, are the text fields that a press would give the focus to, as of the last
/// frame: a screen's keyboard that opens only at the player's own touch opens when one of them is tapped.
void SetTextFields(std::vector<Rect> areas);
std::span<const Rect> TextFields();

const MouseState& Mouse();
std::span<const Touch> Touches();

/// A game key, the left mouse button or the first finger went down in this frame.
bool AnyPress();

/// The gamepad's left stick or the joystick on the screen, whichever is pushed further.
Vec2 Stick();
void SetVirtualStick(Vec2 value);

}  // namespace engine::Input
