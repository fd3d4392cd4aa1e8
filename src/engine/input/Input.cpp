/*
 * Turns posted events into the state of one frame. Events wait in a queue until the frame's input
 * phase, when Poll feeds them to InputState and then tells the listeners. The free functions read
 * and write one shared Devices object.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/scene/World.h"

namespace engine::Input {
namespace {

struct Devices {
    void Poll() {
        // Taken before listeners run: if Escape closes a text field in this frame, `typing` turns
        // false but this stays true, so the same Escape is not also a game key.
        typingAtFrameStart = typing;
        state.BeginFrame();
        while (!queue.empty() && state.Take(queue.front())) queue.pop_front();
        // A refused event stays at the front and holds back all behind it, which keeps their
        // order.
        polled.Raise();
    }

    bool GameKeysWork() const { return !typing && !typingAtFrameStart; }

    std::deque<InputEvent> queue;
    InputState state;
    Vec2 virtualStick{};
    bool typing = false, typingAtFrameStart = false;
    std::vector<Rect> textFields;
    base::Event<> polled;
    // Declared last, so that the members Poll uses exist before it subscribes and outlive the
    // subscription.
    base::Subscription polling = World::Current().At(FramePhase::Input).Subscribe([this] { Poll(); });
};

Devices& Current() {
    return Service<Devices>();
}

}  // namespace

void Post(InputEvent event) {
    Current().queue.push_back(std::move(event));
}

bool Pending() {
    return !Current().queue.empty();
}

base::Event<>& Polled() {
    return Current().polled;
}

bool Pressed(Key key) {
    return Current().GameKeysWork() && RawKeyboard()[key].pressed;
}

bool Held(Key key) {
    return Current().GameKeysWork() && RawKeyboard()[key].held;
}

const KeyboardState& RawKeyboard() {
    return Current().state.keyboard;
}

void SetTyping(bool typing) {
    Current().typing = typing;
}

bool Typing() {
    return Current().typing;
}

void SetTextFields(std::vector<Rect> areas) {
    Current().textFields = std::move(areas);
}

std::span<const Rect> TextFields() {
    return Current().textFields;
}

const MouseState& Mouse() {
    return Current().state.mouse;
}

std::span<const Touch> Touches() {
    return Current().state.touches;
}

bool AnyPress() {
    const bool key = Current().GameKeysWork() && std::ranges::any_of(RawKeyboard().keys, &ButtonState::pressed);
    const bool finger = !Touches().empty() && Touches().front().phase == TouchPhase::Began;
    return key || finger || Mouse().left.pressed;
}

Vec2 Stick() {
    // The two are not added: (.3, 0) against (0, .8) gives (0, .8).
    return std::ranges::max(Current().state.stick, Current().virtualStick, {}, SquaredLength<2>);
}

void SetVirtualStick(Vec2 value) {
    // No frame resets this, so it holds until the next call.
    Current().virtualStick = ClampLength(value, 1.f);
}

}  // namespace engine::Input
