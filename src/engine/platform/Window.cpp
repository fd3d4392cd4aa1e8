/*
 * Opens an SDL window with its OpenGL ES context and keeps Screen in step with it. Open works in a
 * fixed order, since SDL reads the hints when video starts and the context attributes when the
 * window is created. The window stays hidden until Reshape shows it, and both measure the screen
 * as their last step. Two units meet here, the system's window coordinates and the drawable's
 * pixels, which differ on a high-density display; ToScreen converts from the first to the second.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr std::pair<SDL_GLattr, int> ContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

constexpr Uint32 WindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
constexpr Resolution SmallestSize{640, 360};

base::Result<> StartVideo(bool offscreen) {
    // The override priority makes this win over a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SIGTERM and SIGINT reach a windowed game as a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Through EGL a missing driver is an error to report; through GLX it ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL holds the screensaver off by default; this leaves it on until KeepScreenAwake is called.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL would report a touch as mouse events as well, and one tap would reach the
    // input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return base::Fail("There is no display to open a window on: {}", SDL_GetError());
    // Left to itself, SDL would run the game where nobody can see it.
    if (!offscreen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        return base::Fail("There is no display to open a window on");
    }
    return {};
}

}  // namespace

base::Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
    // Made before SDL starts, so that every failed return below runs the destructor, which shuts
    // down whatever had been started.
    std::unique_ptr<Window> opened(new Window(options));
    if (const auto started = StartVideo(options.offscreen); !started) return base::Fail(started);

    for (const auto& [attribute, value] : ContextAttributes) SDL_GL_SetAttribute(attribute, value);
    // A screen that nobody sees is only ever read back, which a software renderer does as one copy when the screen
    // has the alpha channel that its pictures are read with.
    if (options.offscreen) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    opened->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.width, options.size.height, WindowFlags);
    // Without a window the context stays null, so the one check below covers both failures.
    if (opened->window) opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) return base::Fail("The game needs OpenGL ES 3.0 and found none: {}", SDL_GetError());

    opened->MeasureScreen();
    return opened;
}

// The context goes before the window that it draws to. SDL_Quit ends every SDL subsystem, so
// nothing may use SDL after this.
Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

// Fits each side on its own between SmallestSize and the desktop: on a 1600 by 900 desktop, 1920
// by 400 becomes 1600 by 400. A size with a side of zero or less stands for the size the window
// was opened with.
void Window::Reshape(Resolution size, WindowMode mode) {
    if (offscreen) return;
    const Resolution desktop = DesktopSize();
    if (size.width <= 0 || size.height <= 0) size = firstSize;
    if (mode == WindowMode::Borderless) size = desktop;
    const int width = std::min(std::max(size.width, SmallestSize.width), desktop.width);
    const int height = std::min(std::max(size.height, SmallestSize.height), desktop.height);
    // Looked up before anything changes, so that the window is centred on the display it is on
    // now.
    const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window));

    // Goes back to a plain window whatever the last mode was, so that the size and position below
    // apply to it and the new mode starts from there.
    SDL_SetWindowFullscreen(window, 0);
    SDL_RestoreWindow(window);
    SDL_SetWindowMinimumSize(window, SmallestSize.width, SmallestSize.height);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, centre, centre);
    SDL_ShowWindow(window);
    switch (mode) {
        // This switches the display to a mode for the size set above, while FULLSCREEN_DESKTOP
        // keeps the desktop's own mode.
        case WindowMode::FullScreen: SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN); break;
        case WindowMode::Borderless: SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP); break;
        case WindowMode::Maximized: SDL_MaximizeWindow(window); break;
        case WindowMode::Windowed: break;
    }
    // The events for the new size wait for the next pump; measuring here makes Screen right at
    // once.
    MeasureScreen();
}

std::vector<Resolution> Window::DisplayModes() const {
    std::vector<Resolution> modes;
    const int display = SDL_GetWindowDisplayIndex(window);
    // The count of modes found so far is the next index to ask for, and SDL's refusal of an index
    // past the last ends the loop. A size may appear several times, once for each refresh rate.
    for (SDL_DisplayMode mode; SDL_GetDisplayMode(display, static_cast<int>(modes.size()), &mode) == 0;) {
        modes.push_back({mode.w, mode.h});
    }
    return modes;
}

void Window::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

bool Window::Minimized() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

void Window::MeasureScreen() {
    Resolution size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    Screen::SetSize(size);

    // Stays 0, Screen's value for an unknown density, when the display gives none.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
    Screen::SetDpi(dpi);
}

// The system counts y from the top and Screen from the bottom. In a 1280 by 720 window with 2560
// by 1440 pixels, (100, 20) flips to (100, 700) and scales to (200, 1400).
Vec2 Window::ToScreen(int x, int y) const {
    Resolution size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return Vec2(x, size.height - y) * Screen::Size() / Vec2(size.width, size.height);
}

Resolution Window::DesktopSize() const {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return firstSize;
    return {desktop.w, desktop.h};
}

}  // namespace engine
