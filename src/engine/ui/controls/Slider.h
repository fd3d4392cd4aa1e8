#pragma once

#include "base/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// A value from 0 at the left to 1 at the right. The fill and the handle each move within their own parent.
class Slider final : public Control, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetValue(value); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    float GetValue() const { return value; }
    /// Raises nothing.
    void SetValue(float newValue);

    Ref<UiRect> fill, handle;
    /// By the player.
    base::Event<float> Changed;
    base::Event<> Released;

private:
    float value = 0.f;
};

}  // namespace engine
