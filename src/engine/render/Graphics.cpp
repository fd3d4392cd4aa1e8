#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"

namespace engine {
namespace {

Graphics* current = nullptr;

}  // namespace

struct Graphics::Passes {};

base::Result<std::unique_ptr<Graphics>> Graphics::Create() {
    if (!glGetString(GL_VERSION)) return base::Fail("OpenGL ES 3.0 is not available");
    return std::unique_ptr<Graphics>(new Graphics);
}

Graphics* Graphics::Current() {
    return current;
}

Graphics::Graphics() {
    current = this;
}

Graphics::~Graphics() {
    current = nullptr;
}

void Graphics::DrawFrame() {
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Graphics::DrawToTarget(const Camera&) {}

Image Graphics::ReadPicture() {
    Image image = Image::Blank(Screen::SizeInPixels());
    glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

Image Graphics::ReadPicture(const RenderTexture& texture) {
    return Image::Blank(texture.Size());
}

}  // namespace engine
