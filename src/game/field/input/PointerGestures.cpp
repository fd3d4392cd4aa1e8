/*
 * Folds one frame of touches or mouse state into a Gesture. While there is a touch the mouse is
 * ignored; without one the mouse is read. Both devices drive the same press record, which begins,
 * is updated and ends as a tap or a drag. That record, the ids of the fingers that began on the
 * interface and the last pinch distance carry over from frame to frame.
 */
#include "game/field/input/PointerGestures.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {

using engine::TouchPhase;

constexpr float TapMaxTravelDp = 12.f;
constexpr double TapMaxSeconds = .35;
constexpr float LeastScroll = .01f;

float PixelsPerDp() {
    // At 320 dots per inch a point is 2 pixels. An unknown density counts as 1, which also keeps
    // the divisions below from dividing by zero.
    constexpr float DpPerInch = 160.f;
    return engine::Screen::Dpi() > 0.f ? engine::Screen::Dpi() / DpPerInch : 1.f;
}

bool OverUi(Vec2 point) {
    return Service<engine::Ui>().HitAt(point) != nullptr;
}

}  // namespace

Gesture PointerGestures::Read() {
    Gesture gesture;
    if (engine::Input::Touches().empty()) {
        lastPinchDistance.reset();
        ReadMouse(gesture);
    } else {
        ReadTouches(gesture);
    }
    return gesture;
}

void PointerGestures::ReadTouches(Gesture& gesture) {
    std::vector<engine::Touch> fingers;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // The id is noted before the test and erased after it, so a finger that began on the
        // interface is still skipped in the frame in which it lifts.
        if (touch.phase == TouchPhase::Began && OverUi(touch.position)) uiTouchIds.insert(touch.id);
        if (!uiTouchIds.contains(touch.id)) fingers.push_back(touch);
        if (touch.Over()) uiTouchIds.erase(touch.id);
    }
    if (fingers.size() < 2) {
        lastPinchDistance.reset();
        if (!fingers.empty()) ReadFinger(fingers.front(), gesture);
        return;
    }
    // A second finger ends the press, so the finger that stays down after a pinch neither drags
    // nor taps.
    press.reset();
    const float distance = glm::distance(fingers[0].position, fingers[1].position) / PixelsPerDp();
    // The first frame of a pinch has no earlier distance and gives 0; going from 100 to 112 then
    // gives 12.
    gesture.spread = distance - std::exchange(lastPinchDistance, distance).value_or(distance);
}

void PointerGestures::ReadFinger(const engine::Touch& finger, Gesture& gesture) {
    switch (finger.phase) {
        case TouchPhase::Began: return BeginPress(finger.position);
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return UpdatePress(finger.position, gesture);
        case TouchPhase::Ended: return EndPress(finger.position, gesture);
        case TouchPhase::Cancelled: return press.reset();
    }
}

void PointerGestures::ReadMouse(Gesture& gesture) {
    const engine::MouseState& mouse = engine::Input::Mouse();
    if (std::abs(mouse.scroll.y) > LeastScroll && !OverUi(mouse.position)) gesture.wheel = glm::sign(mouse.scroll.y);
    if (mouse.right.held) gesture.drag += mouse.delta / PixelsPerDp();

    if (mouse.left.pressed && !OverUi(mouse.position)) {
        BeginPress(mouse.position);
    } else if (mouse.left.held) {
        UpdatePress(mouse.position, gesture);
    }
    if (mouse.left.released) EndPress(mouse.position, gesture);
}

void PointerGestures::UpdatePress(Vec2 point, Gesture& gesture) {
    if (!press) return;
    // Once set, dragging stays set, so coming back to the start does not make a tap.
    press->dragging |= glm::distance(point, press->start) / PixelsPerDp() > TapMaxTravelDp;
    if (press->dragging) gesture.drag += (point - press->last) / PixelsPerDp();
    press->last = point;
}

void PointerGestures::EndPress(Vec2 point, Gesture& gesture) {
    if (press && !press->dragging && Time::Real() - press->startTime <= TapMaxSeconds) gesture.tap = point;
    press.reset();
}

}  // namespace game
