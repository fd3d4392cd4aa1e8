#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace engine {

/// What the player can work with the pointer. It shows its state by tinting a graphic.
class Control : public UiComponent, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void OnPointerEnter(const PointerEvent&) override { hovered = true; }
    void OnPointerExit(const PointerEvent&) override { hovered = false; }
    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnPointerUp(const PointerEvent&) override { held = false; }

    /// Interactable, and so are the groups above it.
    bool Usable() const;

    /// Off, it still stops the pointer, and other handlers of its entity still hear it.
    bool interactable = true;
    /// Unless set, the entity's own graphic.
    Ref<Graphic> target;
    Color hoveredTint{1.12f, 1.12f, 1.12f}, pressedTint{.78f, .78f, .8f}, disabledTint{.58f, .58f, .64f, .9f};

private:
    Color WantedTint() const;

    bool hovered = false, held = false, justShown = true;
};

}  // namespace engine
