#pragma once

#include "engine/ui/UiRect.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "game/Prelude.h"

namespace game {

/// The stick on the screen. It belongs to the finger that took it, which leaves the others free for the camera.
class Joystick final : public Component, public engine::PressHandler, public engine::DragHandler {
public:
    void Describe(Fields& fields) override { fields.Required("knob", knob); }
    void OnDisable() override { LetGo(); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void Tilt(Vec2 tilt);
    void LetGo();

    Ref<engine::UiRect> knob;
    std::optional<int> holder;
};

}  // namespace game
