#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Result.h"
#include "engine/platform/Screen.h"

struct SDL_Window;

namespace engine {

enum class WindowMode { FullScreen, Borderless, Maximized, Windowed };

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

    /// Shows the window, which opens hidden. A size that the screen has no room for becomes the nearest that fits.
    void Reshape(Resolution size, WindowMode mode);
    std::vector<Resolution> DisplayModes() const;
    void SetVerticalSync(bool on);
    void KeepScreenAwake();

    bool Minimized() const;

    /// Brings `Screen` up to date.
    void MeasureScreen();
    /// From the system's window coordinates to the screen's pixels.
    Vec2 ToScreen(int x, int y) const;

private:
    explicit Window(const WindowOptions& options) : offscreen(options.offscreen), firstSize(options.size) {}

    Resolution DesktopSize() const;

    // The page's canvas is neither offscreen nor a window of the system's: only the desktop uses these.
    [[maybe_unused]] bool offscreen;
    Resolution firstSize;
    [[maybe_unused]] SDL_Window* window = nullptr;
    [[maybe_unused]] void* context = nullptr;
};

}  // namespace engine
