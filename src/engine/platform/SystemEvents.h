#pragma once

#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

/// Turns what the system reports into input events and the application's notices.
class SystemEvents {
public:
    explicit SystemEvents(Window& window);

    void Pump();

private:
    void HandleInput(const SDL_Event& event);
    void HandleGamepad(const SDL_Event& event);
    void HandleNotice(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetPaused(bool value);

    Window& window;
    bool paused = false;
};

}  // namespace engine
