// What the web page reports, as input events and the application's notices.
#include "engine/platform/SystemEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/web/Page.h"
#include "engine/platform/web/PageEvents.h"

namespace engine {

SystemEvents::SystemEvents(Window& window) : window(window) {}

void SystemEvents::Pump() {
    for (auto event = NextPageEvent(); event; event = NextPageEvent()) {
        if (const auto input = ToInputEvent(*event)) {
            Input::Post(*input);
            continue;
        }
        switch (event->kind) {
            case PageEventKind::Focus: Application::Current().FocusChanged.Raise(event->state != 0); break;
            case PageEventKind::Visibility: SetPaused(event->state != 0); break;
            case PageEventKind::Resize: window.MeasureScreen(); break;
            default: break;
        }
    }
    // The same rule as on the desktop: text goes where a text field has the focus.
    Page::SetTyping(Input::Typing());
    Page::SetTextFields(Input::TextFields());
}

void SystemEvents::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) Application::Current().PauseChanged.Raise(value);
}

}  // namespace engine
