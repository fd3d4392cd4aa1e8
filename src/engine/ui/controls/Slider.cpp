/*
 * Turns the pointer's place along a track into a value and shows that value through anchors. A
 * press goes through `OnDrag` too, so the value jumps to the pointer before it moves.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("fill", fill);
    fields.Optional("handle", handle);
    fields.Optional("value", value);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnPointerUp(const PointerEvent& pointer) {
    Control::OnPointerUp(pointer);
    if (Usable()) Released.Raise();
}

void Slider::OnDrag(const PointerEvent& pointer) {
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same rectangle.
    const UiRect& track = handle ? *handle->Parent() : Area();
    const float pointedAt = InverseLerp(track.Local().min.x, track.Local().max.x, track.FromScreen(pointer.position).x);
    if (!Usable() || pointedAt == value) return;
    SetValue(pointedAt);
    Changed.Raise(value);
}

void Slider::SetValue(float newValue) {
    value = Clamp01(newValue);
    // At .25 the fill spans the left quarter of its parent; the vertical anchors are kept.
    if (fill) fill->SetAnchors({0.f, fill->Anchors().min.y}, {value, fill->Anchors().max.y});
    if (handle) handle->SetAnchors({value, handle->Anchors().min.y}, {value, handle->Anchors().max.y});
}

}  // namespace engine
