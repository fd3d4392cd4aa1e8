#include "engine/render/passes/OverlayPass.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Mask = Overlay::Mask;

void SetScissor(const std::optional<Rect>& scissor) {
    SetCapability(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const Pixels corner = glm::round(scissor->min);
    const Pixels size = glm::max(Pixels(glm::round(scissor->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

void OverlayPass::Fill() {
    overlay.Clear();
    Service<RenderScene>().FillingOverlay.Raise(overlay);
}

void OverlayPass::Draw(Pixels screen, bool stencilClear) {
    Framebuffer::BindScreen(screen);
    stencilCleared = stencilClear;
    const Vec2 size = screen;
    painter.BeginPass({.worldToClip = glm::ortho(0.f, size.x, 0.f, size.y)}, Painter::Alpha::Coverage);
    painter.Send(overlay.Geometry());
    Painter::SetCulling(Cull::None);
    for (const Overlay::Batch& batch : overlay.Batches()) DrawBatch(batch);

    maskDepth = 0;
    SetMasking(Mask::None);
    SetScissor(std::nullopt);
}

void OverlayPass::DrawBatch(const Overlay::Batch& batch) {
    const Overlay::Style& style = batch.style;
    const Material& material = style.mask != Mask::None ? painter.Builtin("Interface/Mask", Blend::Alpha)
                               : style.material         ? *style.material
                                                        : painter.Builtin("Interface/Image", Blend::Alpha);
    // Cleared once something has been drawn: on a software renderer, a clear of the stencil alone that comes first
    // has the next draw wait for all that was given before.
    if (style.mask != Mask::None && !std::exchange(stencilCleared, true)) {
        SetScissor(std::nullopt);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    SetScissor(style.scissor);
    SetMasking(style.mask);
    if (painter.Use(material, style.texture ? style.texture : material.texture.get()))
        painter.DrawTriangles({batch.firstIndex, batch.indexCount});
}

void OverlayPass::SetMasking(Mask mask) {
    SetCapability(GL_STENCIL_TEST, maskDepth > 0 || mask != Mask::None);
    glStencilFunc(GL_EQUAL, maskDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, mask == Mask::Push ? GL_INCR : mask == Mask::Pop ? GL_DECR : GL_KEEP);
    if (mask != Mask::None) maskDepth += mask == Mask::Push ? 1 : -1;
}

}  // namespace engine
