/*
 * Draw has Bloom build the glow in a chain of shrinking framebuffers, down and back up, then runs
 * one finishing shader with the scene and the largest glow bound. Each step goes through Filter,
 * so its target must be bound beforehand. The chain is kept between calls.
 */
#include "engine/render/passes/PostPass.h"

#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

constexpr int GlowLevels = 4;
/// The largest is this many times smaller than the picture.
constexpr int GlowShrink = 4;
constexpr float ScreenGamma = 2.2f;

}  // namespace

void PostPass::Draw(const Framebuffer& scene, Pixels screen, const PostEffects& effects) {
    painter.BeginPass({}, Painter::Alpha::Coverage);
    Bloom(scene, effects);

    Material& finish = painter.Builtin(scene.Size() == screen ? "Post/FinishWhole" : "Post/Finish");
    // Dividing by the gamma lets exposure scale screen-encoded values: 1 multiplies them by about
    // 1.37, which is 2 in linear light.
    finish.Set("_Filter", effects.colorFilter.Scaled(std::exp2(effects.exposure / ScreenGamma)));
    finish.Set("_Bloom", effects.bloomIntensity);
    finish.Set("_Vignette", effects.vignetteIntensity);
    finish.Set("_VignetteSmoothness", effects.vignetteSmoothness);
    finish.Set("_SmoothEdges", RenderSettings::Current().smoothEdges ? 1.f : 0.f);
    Framebuffer::BindScreen(screen);
    BindTexture(TextureUnit::Second, glows.front().ColorTexture());
    Filter(finish, scene);
    BindTexture(TextureUnit::Second, 0);
}

void PostPass::Bloom(const Framebuffer& scene, const PostEffects& effects) {
    const auto sizeAt = [&](int level) { return glm::max(scene.Size() / (GlowShrink << level), 1); };
    // Comparing the first level is enough, as halving it gives the rest: 1920 and 1923 wide both
    // yield 480, 240, 120, 60.
    if (glows.empty() || glows.front().Size() != sizeAt(0)) {
        glows.clear();
        for (int level = 0; level < GlowLevels; ++level) glows.emplace_back(sizeAt(level), Framebuffer::Depth::Without);
    }

    Material& extract = painter.Builtin("Post/Glow");
    extract.Set("_Threshold", effects.bloomThreshold);
    glows.front().Bind();
    Filter(extract, scene);

    Material& blur = painter.Builtin("Post/Blur", Blend::Alpha);
    blur.Set("_Share", 1.f);
    for (int level = 1; level < GlowLevels; ++level) {
        glows[level].Bind();
        Filter(blur, glows[level - 1]);
    }
    blur.Set("_Share", effects.bloomScatter);
    // Runs from small to large, so each level passes on what it gathered from those below.
    for (int level = GlowLevels - 2; level >= 0; --level) {
        glows[level].Bind();
        Filter(blur, glows[level + 1]);
    }
}

void PostPass::Filter(Material& material, const Framebuffer& source) {
    material.Set("uTexel", Vec4(1.f / Vec2(source.Size()), 0.f, 0.f));
    // Without a usable program the target keeps what it held.
    if (!painter.Use(material, nullptr)) return;
    BindTexture(TextureUnit::Main, source.ColorTexture());
    painter.DrawWholePicture();
}

}  // namespace engine
