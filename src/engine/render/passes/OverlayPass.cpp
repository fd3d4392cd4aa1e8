#include "engine/render/passes/OverlayPass.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Mask = Overlay::Mask;

/// Where the batch's triangles lie.
Rect BoundsOf(const Overlay::Batch& batch, const Triangles& geometry) {
    Rect bounds = Rect::Empty();
    for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        const Vec2 corner(geometry.vertices[geometry.indices[i]].position);
        bounds = bounds.Joined({corner, corner});
    }
    return bounds;
}

/// What both leave, where either may be missing.
std::optional<Rect> Within(const std::optional<Rect>& scissor, const std::optional<Rect>& mask) {
    if (!scissor || !mask) return scissor ? scissor : mask;
    return scissor->Overlap(*mask);
}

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
    painter.BeginPass({.worldToClip = glm::ortho(0.f, size.x, 0.f, size.y)}, Painter::Alpha::Coverage,
                      Painter::Handing::Whole);
    painter.Send(overlay.Geometry());
    Painter::SetCulling(Cull::None);
    for (const Overlay::Batch& batch : overlay.Batches()) DrawBatch(batch);

    maskDepth = 0;
    masked.reset();
    SetMasking(Mask::None);
    SetScissor(std::nullopt);
}

void OverlayPass::DrawBatch(const Overlay::Batch& batch) {
    const Overlay::Style& style = batch.style;
    const Material& material = style.mask != Mask::None ? painter.Builtin("Interface/Mask", Blend::Alpha)
                               : style.material         ? *style.material
                                                        : painter.Builtin("Interface/Image", Blend::Alpha);
    if (style.mask == Mask::Push && maskDepth == 0) ClearStencilFor(batch);
    SetScissor(Within(style.scissor, masked));
    SetMasking(style.mask);
    if (painter.Use(material, style.texture ? style.texture : material.texture.get()))
        painter.DrawTriangles({batch.firstIndex, batch.indexCount});
    if (maskDepth == 0) masked.reset();
}

void OverlayPass::ClearStencilFor(const Overlay::Batch& batch) {
    if (painter.software) {
        // Only under the outermost mask, and what it narrows is cut to there too, so that no stencil left from before
        // reaches it: clearing the whole screen costs a software renderer more than the interface draws.
        masked = BoundsOf(batch, overlay.Geometry());
        SetScissor(masked);
    } else if (!std::exchange(stencilCleared, true)) {
        // Cleared once something has been drawn, when it was not cleared with the depths.
        SetScissor(std::nullopt);
    } else {
        return;
    }
    glClear(GL_STENCIL_BUFFER_BIT);
}

void OverlayPass::SetMasking(Mask mask) {
    SetCapability(GL_STENCIL_TEST, maskDepth > 0 || mask != Mask::None);
    glStencilFunc(GL_EQUAL, maskDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, mask == Mask::Push ? GL_INCR : mask == Mask::Pop ? GL_DECR : GL_KEEP);
    if (mask != Mask::None) maskDepth += mask == Mask::Push ? 1 : -1;
}

}  // namespace engine
