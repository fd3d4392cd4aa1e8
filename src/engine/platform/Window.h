#pragma once

#include <memory>
#include <string>

#include "base/Result.h"
#include "engine/platform/Screen.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = {};
    Resolution size{1280, 720};
    /// Draws with no display, at a size that never changes.
    bool offscreen = false;
};

/// The window and its OpenGL ES 3.0 context, which is current on the main thread for as long as the window lives.
class Window {
public:
    static base::Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Shows what was drawn.
    void Present();

private:
    Window() = default;

    void MeasureScreen();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
