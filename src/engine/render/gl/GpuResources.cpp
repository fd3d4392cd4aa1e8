#include "engine/render/gl/GpuResources.h"

namespace engine {

GLuint GpuResources::Of(const Texture& texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) return TargetOf(*target).ColorTexture();
    GpuTexture& twin = textures.Of(texture.key);
    if (twin.Update(texture)) freedBytes += texture.Sent();
    return twin.Name();
}

Framebuffer& GpuResources::TargetOf(const RenderTexture& texture) {
    return targets.Of(texture.key, texture.Size(), Framebuffer::Depth::With, texture.Samples());
}

Program& GpuResources::Of(const Shader& shader, ShaderVariant variant) {
    std::map<ShaderVariant, Program>& variants = programs.Of(shader.key);
    const auto [found, made] = variants.try_emplace(variant, shader, variant);
    // Lamps come and go in play, and so do pictures on the screen's plain shapes: the twin with or without room for
    // them is made at once, not in the middle of a fight when the first one shows.
    if (made && variant.pass == ShaderVariant::Pass::Color) {
        ShaderVariant twin = variant;
        if (shader.Lit())
            twin.lamps = variant.lamps > 0 ? 0 : ShaderVariant::MostLamps;
        else
            twin.textured = !variant.textured;
        variants.try_emplace(twin, shader, twin);
    }
    return found->second;
}

void GpuResources::Sweep() {
    meshes.Sweep();
    textures.Sweep();
    targets.Sweep();
    programs.Sweep();
}

}  // namespace engine
