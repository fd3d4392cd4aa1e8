/*
 * Runs the handler from within Input's polled event, on copies of the key and handler taken when
 * it is enabled.
 */
#include "engine/input/ButtonAction.h"

#include "engine/input/Input.h"

namespace engine {

void ButtonAction::Enable() {
    listening = Input::Polled().Subscribe([key = key, handler = handler] {
        if (Input::Pressed(key)) handler();
    });
}

}  // namespace engine
