// The window of the web build: the page's canvas and its WebGL 2 context, which the page made before the game began.
#include "engine/platform/Window.h"

#include "engine/platform/web/Page.h"

namespace engine {
namespace {

/// What the page calls one pixel of its own.
constexpr float PageDotsPerInch = 96;

}  // namespace

base::Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> opened(new Window(options));
    opened->MeasureScreen();
    return opened;
}

Window::~Window() = default;

// The browser shows the frame once the page's frame callback returns.
void Window::Present() {}

// The page lays the canvas out; the game only follows its size.
void Window::Reshape(Resolution, WindowMode) {
    MeasureScreen();
}

std::vector<Resolution> Window::DisplayModes() const {
    return {Page::MeasureCanvas().pixels};
}

// The browser draws in step with the screen whatever the game asks.
void Window::SetVerticalSync(bool) {}

void Window::KeepScreenAwake() {
    Page::KeepScreenAwake();
}

bool Window::Minimized() const {
    return Page::Hidden();
}

void Window::MeasureScreen() {
    const Page::CanvasSize canvas = Page::MeasureCanvas();
    Screen::SetSize(canvas.pixels);
    Screen::SetDpi(PageDotsPerInch * canvas.pixelRatio);
}

// The page gives positions in the screen's pixels already.
Vec2 Window::ToScreen(int x, int y) const {
    return Vec2(x, y);
}

Resolution Window::DesktopSize() const {
    return Page::MeasureCanvas().pixels;
}

}  // namespace engine
