/*
 * Packs a mesh's separate lists into interleaved vertices, and its levels of detail into one index
 * buffer. Bind sends the mesh only when its version differs from the one last sent, then points
 * the attributes at the buffers. IndicesAt relies on that, since its ranges are filled by Send.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/gl/Attributes.h"

namespace engine {
namespace {

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    PackedColor color;
    float glow;
};

template <class T>
T EntryOr(const std::vector<T>& list, std::size_t index, const T& fallback) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

void GpuMesh::Bind(const Mesh& mesh) {
    if (version != mesh.Version()) Send(mesh);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const AttributeSource<Vertex> source(vertices);
    source.Feed(Attribute::Position, offsetof(Vertex, position), 3);
    source.Feed(Attribute::Normal, offsetof(Vertex, normal), 3);
    source.Feed(Attribute::Uv, offsetof(Vertex, uv), 2);
    source.Feed(Attribute::Color, offsetof(Vertex, color), 4, GL_UNSIGNED_BYTE);
    source.Feed(Attribute::Extra, offsetof(Vertex, glow), 1);
}

void GpuMesh::Send(const Mesh& mesh) {
    // Must be asked before the version is stored: a mesh sent a second time has shown that it
    // changes, and its buffers are marked for that.
    const GLenum usage = version ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    version = mesh.Version();

    std::vector<Vertex> packed(mesh.positions.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        // Lists shorter than the positions are filled up with defaults.
        packed[i] = {mesh.positions[i], EntryOr(mesh.normals, i, Axis::Up), EntryOr(mesh.uvs, i, Vec2(0.f)),
                     Pack(EntryOr(mesh.colors, i, Color::White)), EntryOr(mesh.glows, i, 0.f)};
    }
    Fill(GL_ARRAY_BUFFER, vertices, packed, usage);

    std::vector<std::uint32_t> all;
    levels.clear();
    for (int level = 0; level <= std::ssize(mesh.lods); ++level) {
        const auto own = mesh.IndicesAt(level);
        // Levels of 300 and 120 indices get the ranges {0, 300} and {300, 120}.
        levels.push_back({all.size(), own.size()});
        all.insert(all.end(), own.begin(), own.end());
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, all, usage);
}

}  // namespace engine
