#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// The twins of meshes, textures and shaders, each made when it is first drawn.
class GpuResources {
public:
    GpuMesh& Of(const Mesh& mesh) { return meshes.Of(mesh.key); }
    GLuint Of(const Texture& texture);
    Framebuffer& TargetOf(const RenderTexture& texture);
    Program& Of(const Shader& shader, ShaderVariant variant);

    /// Frees the twins of resources that have died.
    void Sweep();
    /// The bytes of pixels that textures have let go since the last call, now that the device holds them.
    std::size_t TakeFreedBytes() { return std::exchange(freedBytes, 0); }

private:
    template <class Twin>
    class Twins {
    public:
        Twin& Of(const GpuKey& key, const auto&... arguments) {
            return entries.try_emplace(key.Life().get(), key, arguments...).first->second.twin;
        }
        void Sweep() {
            std::erase_if(entries, [](const auto& entry) { return entry.second.life.expired(); });
        }

    private:
        struct Entry {
            explicit Entry(const GpuKey& key, const auto&... arguments) : life(key.Life()), twin(arguments...) {}

            /// This also keeps the address that the entry is filed under from being used again.
            std::weak_ptr<char> life;
            Twin twin;
        };

        std::unordered_map<const char*, Entry> entries;
    };

    Twins<GpuMesh> meshes;
    Twins<GpuTexture> textures;
    Twins<Framebuffer> targets;
    Twins<std::map<ShaderVariant, Program>> programs;
    std::size_t freedBytes = 0;
};

}  // namespace engine
