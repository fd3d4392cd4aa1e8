/*
 * Passes a click on to its subscribers while the control is usable.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

TIRVAST_COMPONENT(Button);

void Button::OnClick(const PointerEvent&) {
    // Nothing may touch the button after this, as a handler can destroy it.
    if (Usable()) Clicked.Raise();
}

}  // namespace engine
