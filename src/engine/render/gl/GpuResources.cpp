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
    return programs.Of(shader.key).try_emplace(variant, shader, variant).first->second;
}

void GpuResources::Sweep() {
    meshes.Sweep();
    textures.Sweep();
    targets.Sweep();
    programs.Sweep();
}

}  // namespace engine
