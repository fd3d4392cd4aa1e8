#include "bake/models/MeshDraft.h"

#include <meshoptimizer.h>

#include "bake/models/surface/Simplify.h"
#include "base/Names.h"

namespace bake {
namespace {

/// How far each level may stray, as a share of the model's size.
constexpr std::array LevelErrors{.004f, .009f, .02f, .045f};
/// A level that keeps more than this share of the one before is not worth having.
constexpr float LeastSaving = .85f;
/// A member is left out once it is no larger than this many times a level's error.
constexpr float Speck = 2.5f;

void AddIndices(std::vector<std::uint32_t>& indices, std::span<const Surface::Triangle> triangles,
                std::uint32_t first) {
    for (const auto& [a, b, c] : triangles) indices.insert(indices.end(), {first + a, first + b, first + c});
}

bool Shows(const Surface& surface, const Surface::Triangle& triangle) {
    return glm::length(surface.FaceNormal(triangle)) > 1e-10f;
}

/// A decal without the layers that are no larger than `speck`, or shut. Each layer has a run of vertices to itself.
std::vector<Surface::Triangle> LargeLayers(const Surface& decal, float speck) {
    std::vector<Surface> layers;
    std::uint32_t lastVertex = 0;
    for (const Surface::Triangle& triangle : decal.triangles) {
        if (layers.empty() || std::ranges::min(triangle) > lastVertex) layers.push_back({decal.vertices, {}});
        lastVertex = std::max(lastVertex, std::ranges::max(triangle));
        layers.back().triangles.push_back(triangle);
    }
    std::vector<Surface::Triangle> kept;
    for (const Surface& layer : layers) {
        if (std::sqrt(layer.Area()) > speck) std::ranges::copy(layer.triangles, std::back_inserter(kept));
    }
    return kept;
}

template <typename T>
void Remap(std::vector<T>& list, std::span<const std::uint32_t> remap) {
    if (list.empty()) return;
    std::vector<T> moved(list.size());
    meshopt_remapVertexBuffer(moved.data(), list.data(), list.size(), sizeof(T), remap.data());
    list = std::move(moved);
}

void RemapIndices(std::vector<std::uint32_t>& indices, std::span<const std::uint32_t> remap) {
    for (std::uint32_t& index : indices) index = remap[index];
}

/// Puts the vertices of coarser levels first, after them those that only finer levels add: a figure posed at a coarse
/// level is copied only as far as that level's last vertex.
void PutCoarsestFirst(engine::Mesh& mesh) {
    std::vector<std::uint32_t> uses;
    for (int level = static_cast<int>(mesh.lods.size()); level >= 0; --level)
        std::ranges::copy(mesh.IndicesAt(level), std::back_inserter(uses));
    // Then every vertex, as a triangle of its own, so that none is dropped: blend shapes may move those that no
    // triangle shows.
    for (std::uint32_t vertex = 0; vertex < mesh.positions.size(); ++vertex) uses.insert(uses.end(), 3, vertex);
    std::vector<std::uint32_t> remap(mesh.positions.size());
    meshopt_optimizeVertexFetchRemap(remap.data(), uses.data(), uses.size(), remap.size());

    Remap(mesh.positions, remap);
    Remap(mesh.normals, remap);
    Remap(mesh.uvs, remap);
    Remap(mesh.colors, remap);
    Remap(mesh.glows, remap);
    Remap(mesh.skin, remap);
    RemapIndices(mesh.indices, remap);
    for (engine::MeshLod& level : mesh.lods) RemapIndices(level.indices, remap);
    for (engine::BlendShape& shape : mesh.blendShapes) {
        for (engine::BlendShape::Offset& offset : shape.offsets) offset.vertex = remap[offset.vertex];
    }
}

}  // namespace

void MeshDraft::AddSolid(const Surface& surface) {
    members.push_back({surface, true});
    vertexCount += static_cast<std::uint32_t>(surface.vertices.size());
    hasSolids = true;
}

void MeshDraft::AddDecal(std::span<const Surface> expressions) {
    const Surface& neutral = expressions.front();
    blendShapes.resize(std::max(blendShapes.size(), expressions.size() - 1));
    for (std::size_t expression = 1; expression < expressions.size(); ++expression) {
        engine::BlendShape& shape = blendShapes[expression - 1];
        shape.name = base::EnumName(static_cast<Expression>(expression));
        for (std::uint32_t index = 0; index < neutral.vertices.size(); ++index) {
            const Surface::Vertex &from = neutral.vertices[index], &to = expressions[expression].vertices[index];
            shape.offsets.push_back({vertexCount + index, to.position - from.position, to.normal - from.normal});
        }
    }
    members.push_back({neutral, false});
    std::erase_if(members.back().surface.triangles, [&](const Surface::Triangle& triangle) {
        return std::ranges::none_of(expressions, [&](const Surface& shape) { return Shows(shape, triangle); });
    });
    vertexCount += static_cast<std::uint32_t>(neutral.vertices.size());
}

std::vector<engine::MeshLod> MeshDraft::LevelsOfDetail(std::size_t fullIndices, float modelSize) const {
    std::vector<engine::MeshLod> levels;
    for (const float share : LevelErrors) {
        engine::MeshLod level{.error = share * modelSize};
        std::uint32_t first = 0;
        for (const auto& [surface, solid] : members) {
            if (std::min(glm::length(surface.Extent().Size()), std::sqrt(surface.Area())) > Speck * level.error)
                AddIndices(level.indices, solid ? Coarsen(surface, level.error) : LargeLayers(surface, level.error),
                           first);
            first += static_cast<std::uint32_t>(surface.vertices.size());
        }
        const std::size_t before = levels.empty() ? fullIndices : levels.back().indices.size();
        if (!level.indices.empty() && level.indices.size() < LeastSaving * before) levels.push_back(std::move(level));
    }
    return levels;
}

std::shared_ptr<engine::Mesh> MeshDraft::Finish(bool skinned, float modelSize) const {
    Surface whole;
    for (const Member& member : members) whole.Append(member.surface);
    const bool mapped = std::ranges::any_of(whole.vertices, [](const auto& vertex) { return vertex.uv != Vec2(0.f); });
    const bool glows = std::ranges::any_of(whole.vertices, [](const auto& vertex) { return vertex.glow > 0.f; });

    auto mesh = std::make_shared<engine::Mesh>();
    for (const Surface::Vertex& vertex : whole.vertices) {
        mesh->positions.push_back(vertex.position);
        mesh->normals.push_back(vertex.normal == Vec3(0.f) ? engine::Axis::Up : glm::normalize(vertex.normal));
        mesh->colors.push_back(vertex.color);
        if (mapped) mesh->uvs.push_back(vertex.uv);
        if (glows) mesh->glows.push_back(vertex.glow);
        const auto& [a, b, c, d] = vertex.skin.bones;
        if (skinned) mesh->skin.push_back({{a, b, c, d}, vertex.skin.weights});
    }
    AddIndices(mesh->indices, whole.triangles, 0);
    mesh->lods = LevelsOfDetail(mesh->indices.size(), modelSize);
    mesh->blendShapes = blendShapes;
    PutCoarsestFirst(*mesh);
    return mesh;
}

}  // namespace bake
