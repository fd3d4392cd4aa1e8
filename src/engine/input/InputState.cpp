/*
 * Applies events one by one to the state of a frame, and refuses those that would hide what
 * already happened in it. BeginFrame has to come first, as it clears the last frame's changes and
 * reopens the frame. Take then hands each event to the Apply for its type, where false means that
 * the same event must be offered again next frame.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

void Settle(ButtonState& button) {
    button.pressed = button.released = false;
}

void Set(ButtonState& button, bool down) {
    // A repeated `down` changes nothing here, so `pressed` marks only the first. Down and up
    // within one frame leave both `pressed` and `released` set, with `held` false.
    if (button.held == down) return;
    button.held = down;
    (down ? button.pressed : button.released) = true;
}

bool MayMoveFocus(Key key) {
    return key == Key::Enter || key == Key::KeypadEnter || key == Key::Escape || key == Key::Tab;
}

}  // namespace

void InputState::BeginFrame() {
    frameIsFull = false;
    std::ranges::for_each(keyboard.keys, Settle);
    keyboard.strokes.clear();

    mouse.delta = mouse.scroll = {};
    for (ButtonState* button : {&mouse.left, &mouse.right, &mouse.middle}) Settle(*button);

    // Has to precede the loop, which would turn an ended touch into a stationary one that stays.
    std::erase_if(touches, [](const Touch& touch) { return touch.Over(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

bool InputState::Take(const InputEvent& event) {
    return !frameIsFull && std::visit([this](const auto& each) { return Apply(each); }, event);
}

bool InputState::Apply(const KeyEvent& event) {
    // Set before the stroke is recorded, so the stroke of a Shift key itself already counts as
    // shifted.
    Set(keyboard.keys.at(static_cast<std::size_t>(event.key)), event.down);
    if (!event.down) return true;
    keyboard.strokes.push_back({.key = event.key,
                                .shift = keyboard[Key::LeftShift].held || keyboard[Key::RightShift].held,
                                .control = keyboard[Key::LeftCtrl].held || keyboard[Key::RightCtrl].held});
    frameIsFull = MayMoveFocus(event.key);
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    keyboard.strokes.push_back({.text = event.text});
    return true;
}

bool InputState::Apply(const MouseMoveEvent& event) {
    mouse.delta += event.position - mouse.position;
    mouse.position = event.position;
    return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
    // The way to where a button goes down is no part of the drag that it begins.
    if (event.down && mouse.delta != Vec2(0.f)) return false;
    // The array follows the order of the MouseButton enumerators.
    Set(*std::array{&mouse.left, &mouse.right, &mouse.middle}[std::to_underlying(event.button)], event.down);
    frameIsFull = true;
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    mouse.scroll += event.scroll;
    return true;
}

bool InputState::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back({.id = event.id, .position = event.position});
        // Events for an unknown finger are dropped as taken; refusing them would block the queue
        // for good.
        return true;
    }
    // A finger shows as Began for a whole frame. If its id is used again in the frame in which it
    // ended, the new touch waits until BeginFrame has removed the old one.
    if (touch->phase == TouchPhase::Began || touch->Over()) return false;
    touch->phase = event.phase;
    // Added up before the position is replaced: from x = 5 by way of 8 to 12 gives 3 + 4 = 7.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool InputState::Apply(const StickEvent& event) {
    stick = ClampLength(event.value, 1.f);
    return true;
}

}  // namespace engine
