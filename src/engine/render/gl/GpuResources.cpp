#include "engine/render/gl/GpuResources.h"

namespace engine {

GLuint GpuResources::Of(const Texture& texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) return TargetOf(*target).ColorTexture();
    return textures.Of(texture.key).Updated(texture);
}

Framebuffer& GpuResources::TargetOf(const RenderTexture& texture) {
    return targets.Of(texture.key, texture.Size(), Framebuffer::Depth::With, texture.Samples());
}

Program& GpuResources::Of(const Shader& shader, ShaderVariant variant) {
    std::map<ShaderVariant, Program>& variants = programs.Of(shader.key);
    const auto [found, made] = variants.try_emplace(variant, shader, variant);
    // Lamps come and go in play, so the twin with or without room for them is made at once, not when one comes on.
    if (made && shader.Lit() && variant.pass == ShaderVariant::Pass::Color) {
        ShaderVariant twin = variant;
        twin.lamps = variant.lamps > 0 ? 0 : ShaderVariant::MostLamps;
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
