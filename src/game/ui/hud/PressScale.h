/*
 * Pointer events set one flag, and each frame moves the button's scale towards the size that flag
 * asks for.
 */
#pragma once

#include "engine/ui/pointer/PointerEvent.h"
#include "game/Prelude.h"

namespace game {

/// Shrinks a button while it is held.
class PressScale final : public Component, public engine::PressHandler {
public:
    void OnFrame() override;
    void OnDisable() override;

    void OnPointerDown(const engine::PointerEvent&) override { held = true; }
    void OnPointerUp(const engine::PointerEvent&) override { held = false; }
    // A finger that slides off counts as a release, even while it is still down.
    void OnPointerExit(const engine::PointerEvent&) override { held = false; }

private:
    bool held = false;
};

}  // namespace game
