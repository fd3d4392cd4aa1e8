#pragma once

#include "base/Event.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace engine {

/// Moves tall content up and down within the content's parent, by dragging and by the wheel. It needs a graphic that
/// takes the pointer, and a `Clip` to hide what sticks out.
class ScrollView final : public UiComponent, public DragHandler, public WheelHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent&) override { dragging = false; }
    void OnWheel(const PointerEvent& pointer) override;

    /// How far it is scrolled down from the top.
    float Offset() const { return offset; }
    /// It is held to what the content allows once that is laid out, so a list may be rebuilt first.
    void SetOffset(float value);

    Ref<UiRect> content;
    /// Shows, within its own parent, how much is in view and where. It is hidden while all fits.
    Ref<UiRect> thumb;
    /// Units for each notch.
    float wheelStep = 90.f;

private:
    void Settle();
    void Coast();

    float offset = 0.f, speed = 0.f, draggedThisFrame = 0.f;
    bool dragging = false;
    base::Subscriptions subscriptions;
};

}  // namespace engine
