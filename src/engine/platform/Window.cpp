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

}  // namespace

base::Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> opened(new Window);
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return base::Fail("There is no display to open a window on: {}", SDL_GetError());

    for (const auto& [attribute, value] : ContextAttributes) SDL_GL_SetAttribute(attribute, value);
    opened->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                         options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window) opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context)
        return base::Fail("This game needs OpenGL ES 3.0, which is not to be had: {}", SDL_GetError());

    opened->MeasureScreen();
    return opened;
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::MeasureScreen() {
    Resolution size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    Screen::SetSize(size);
}

}  // namespace engine
