#include "engine/render/passes/ShadowPass.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/renderers/Renderer.h"

namespace engine {
namespace {

constexpr int MapSize = 1536;
/// The map covers a ball ahead of the camera; both are shares of the shadow distance.
constexpr float BallAhead = .45f, BallRadius = .6f;
/// How far beyond the ball, in metres, things still throw shadows into it.
constexpr float Headroom = 80.f;

}  // namespace

ShadowPass::ShadowPass(Painter& painter) : painter(painter) {
    BindTexture(TextureUnit::Main, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, MapSize, MapSize);
    SetSampling(painter.software ? GL_NEAREST : GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    BindTexture(TextureUnit::Shadows, depth);
}

View ShadowPass::SunView(const View& eye, const Light& sun) {
    const float distance = RenderSettings::Current().shadowDistance;
    const float radius = distance * BallRadius, texel = 2.f * radius / MapSize;
    const Quat& rotation = sun.Owner().Rotation();

    // Moving by whole texels from where it was keeps the edges of shadows from crawling.
    const Vec3 step = glm::conjugate(rotation) * (eye.position + eye.forward * distance * BallAhead - center);
    center += rotation * (glm::round(step / texel) * texel);
    return {center, rotation, glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - Headroom, radius),
            Pixels(MapSize)};
}

void ShadowPass::Gather(const View& eye, const Light& sun, LayerMask layers) {
    view = SunView(eye, sun);
    list.Gather(eye, layers, &*view);
}

Mat4 ShadowPass::Draw(FrameUniforms uniforms) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, MapSize, MapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    uniforms.worldToClip = view->worldToClip;
    painter.BeginPass(uniforms, Painter::Alpha::Coverage);
    painter.Send(list);
    for (const DrawList::Item& item : list.Items()) {
        if (!painter.Use(*item.material, nullptr, {.pass = ShaderVariant::Pass::Shadow}, item.renderer->overrides))
            continue;
        // With the far sides in the map, a lit side never shadows itself.
        Painter::SetCulling(item.material->cull == Cull::Back ? Cull::Front : Cull::None, item.mirrored);
        painter.Draw(item);
    }
    painter.HandOver();
    return Compose(Vec3(.5f), NoRotation, Vec3(.5f)) * view->worldToClip;
}

}  // namespace engine
