/*
 * Turns one finger's pull into a tilt for both the knob and the virtual stick. A press claims the
 * stick, drags with the same id move it, and release or disabling centres it again.
 */
#include "game/ui/hud/Joystick.h"

#include "engine/input/Input.h"

namespace game {
namespace {

/// How far the knob goes from the centre.
constexpr float Reach = 78.f;

}  // namespace

TIRVAST_COMPONENT(Joystick);

void Joystick::OnPointerDown(const engine::PointerEvent& event) {
    // A second finger does not take over: its id differs, so OnDrag ignores it.
    if (!holder) holder = event.id;
    OnDrag(event);
}

void Joystick::OnDrag(const engine::PointerEvent& event) {
    if (holder != event.id) return;
    const Vec2 pull = engine::UiRect::Of(Owner()).FromScreen(event.position) / Reach;
    // Shortens only pulls longer than 1: (3, 4) becomes (.6, .8), while (.3, .4) stays a half
    // tilt.
    Tilt(pull / std::max(1.f, glm::length(pull)));
}

void Joystick::OnPointerUp(const engine::PointerEvent& event) {
    if (holder == event.id) LetGo();
}

void Joystick::Tilt(Vec2 tilt) {
    knob->SetPosition(tilt * Reach);
    engine::Input::SetVirtualStick(tilt);
}

void Joystick::LetGo() {
    if (std::exchange(holder, std::nullopt)) Tilt({});
}

}  // namespace game
