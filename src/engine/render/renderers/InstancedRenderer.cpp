/*
 * Sorts copies into squares of ground once, then passes over whole squares before it looks at
 * single copies. SetInstances works out bounds and scales ahead; Submit tests the squares, and
 * SubmitChunk hands what is left to the list, gathered by level of detail.
 */
#include "engine/render/renderers/InstancedRenderer.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(InstancedRenderer);

namespace {

constexpr float ChunkSize = 16.f;
/// The share of the draw distance from which copies shrink.
constexpr float ShrinkFrom = .85f;

}  // namespace

void InstancedRenderer::SetInstances(std::shared_ptr<Mesh> shape, std::span<const MeshInstance> instances) {
    mesh = std::move(shape);
    std::map<std::pair<float, float>, Chunk> grid;
    bounds = {};
    for (const MeshInstance& instance : instances) {
        // Floor keeps the squares even across zero: an x of −3 falls into cell −1, and 20 into
        // cell 1. A copy goes by its origin alone, while the chunk's bounds take in all of it.
        const Vec4 cell = glm::floor(instance.matrix[3] / ChunkSize);
        const Bounds own = mesh->LocalBounds().Transformed(instance.matrix);
        Chunk& chunk = grid[{cell.x, cell.z}];
        chunk.copies.push_back({instance, own, LargestScale(instance.matrix)});
        chunk.bounds.Include(own);
        bounds.Include(own);
    }
    chunks.clear();
    for (auto& [cell, chunk] : grid) chunks.push_back(std::move(chunk));
}

void InstancedRenderer::Submit(DrawList& list) {
    for (const Chunk& chunk : chunks) {
        if (list.Sees(chunk.bounds) && list.DistanceTo(chunk.bounds) < drawDistance) SubmitChunk(chunk, list);
    }
}

void InstancedRenderer::SubmitChunk(const Chunk& chunk, DrawList& list) {
    byLevel.resize(mesh->lods.size() + 1);
    for (const Placed& copy : chunk.copies) {
        // With a draw distance of 100, this is 1 at 85, .5 at 92.5 and 0 at 100.
        const float size = InverseLerp(drawDistance, drawDistance * ShrinkFrom, list.DistanceTo(copy.bounds));
        if (size == 0.f || !list.SeesGrounded(copy.bounds)) continue;
        MeshInstance& shown = byLevel[list.LevelFor(*mesh, copy.bounds, copy.scale)].emplace_back(copy.instance);
        // Scales about the mesh's own origin, and only what goes to the list; the stored copy
        // keeps its size.
        if (size < 1.f) shown.matrix = glm::scale(shown.matrix, Vec3(size));
    }
    for (int level = 0; level < std::ssize(byLevel); ++level) {
        list.Add(*this, *mesh, byLevel[level], level);
        byLevel[level].clear();
    }
}

void InstancedRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Shown("chunks", chunks.size());
}

}  // namespace engine
