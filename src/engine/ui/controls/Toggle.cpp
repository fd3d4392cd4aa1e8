/*
 * A click flips the state through `SetOn`, which also shows or hides the checkmark, and then
 * raises the event with the new state.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("checkmark", checkmark);
    fields.Optional("on", on);
}

void Toggle::OnClick(const PointerEvent&) {
    if (!Usable()) return;
    SetOn(!on);
    Changed.Raise(on);
}

void Toggle::SetOn(bool value) {
    on = value;
    if (checkmark) checkmark->SetActive(on);
}

}  // namespace engine
