#include "engine/render/Graphics.h"

#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/OverlayPass.h"
#include "engine/render/passes/PostPass.h"
#include "engine/render/passes/ScenePass.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Graphics* current = nullptr;
/// Pixels that textures let go of go back to the system once they come to this many bytes.
constexpr std::size_t GiveBackFrom = 4 << 20;

}  // namespace

struct Graphics::Passes {
    Painter painter;
    ScenePass scene{painter};
    PostPass post{painter};
    OverlayPass overlay{painter};
    /// The main camera's picture, at the render scale.
    std::optional<Framebuffer> world;
    std::size_t freedPixels = 0;
};

base::Result<std::unique_ptr<Graphics>> Graphics::Create() {
    if (!glGetString(GL_VERSION)) return base::Fail("OpenGL ES 3.0 is not available");
    return std::unique_ptr<Graphics>(new Graphics);
}

Graphics* Graphics::Current() {
    return current;
}

Graphics::Graphics() : passes(std::make_unique<Passes>()) {
    current = this;
}

Graphics::~Graphics() {
    current = nullptr;
}

void Graphics::DrawFrame() {
    for (const Camera* camera : Service<RenderScene>().cameras) {
        if (camera->target) DrawToTarget(*camera);
    }
    const bool stencilClear = DrawWorld();
    passes->overlay.Draw(Screen::SizeInPixels(), stencilClear);
    passes->painter.resources.Sweep();
    GiveBackFreedPixels();
    counters = std::exchange(passes->painter.counters, {});
}

void Graphics::GiveBackFreedPixels() {
    // Most come at once, with the first picture of a scene.
    passes->freedPixels += passes->painter.resources.TakeFreedBytes();
    if (passes->freedPixels < GiveBackFrom) return;
    MemoryUse::GiveBack();
    passes->freedPixels = 0;
}

bool Graphics::DrawWorld() {
    const Pixels screen = Screen::SizeInPixels();
    const Camera* camera = Camera::Main();
    if (!camera) {
        passes->overlay.Fill();
        Framebuffer::BindScreen(screen);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        return false;
    }
    const float scale = RenderSettings::Current().renderScale * Display::Current().WorldScale();
    const Pixels size = glm::max(Vec2(screen) * scale, 1.f);
    auto& world = passes->world;
    if (!world || world->Size() != size) world.emplace(size, Framebuffer::Depth::With);
    // A software renderer fills the shadow map on its own threads, and this one would only wait for it.
    passes->scene.Draw(*camera, *world, Painter::Alpha::Glow, [this] { passes->overlay.Fill(); });
    // The interface starts on a clear stencil, and a tiling device need not load what the screen held before. On a
    // software renderer the interface clears it only under its masks, which costs less than clearing the whole screen.
    Framebuffer::BindScreen(screen);
    const bool cleared = !passes->painter.software;
    if (cleared) Framebuffer::ClearDepths();
    passes->post.Draw(*world, screen, PostEffects::Current());
    passes->scene.DrawSharp(*world, screen);
    return cleared;
}

void Graphics::DrawToTarget(const Camera& camera) {
    passes->painter.resources.Sweep();
    passes->scene.Draw(camera, passes->painter.resources.TargetOf(*camera.target), Painter::Alpha::Coverage);
}

Image Graphics::ReadPicture() {
    Framebuffer::BindScreen(Screen::SizeInPixels());
    return Framebuffer::Read(Screen::SizeInPixels());
}

Image Graphics::ReadPicture(const RenderTexture& texture) {
    passes->painter.resources.TargetOf(texture).Resolve();
    Image image = Framebuffer::Read(texture.Size());
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            if (const Color color = image.At({x, y}); color.a > 0.f) image.Set({x, y}, color.Scaled(1.f / color.a));
        }
    }
    return image;
}

}  // namespace engine
