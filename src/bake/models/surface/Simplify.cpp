#include "bake/models/surface/Simplify.h"

#include <map>

#include <meshoptimizer.h>

#include "bake/models/surface/Blur.h"
#include "engine/math/RandomStream.h"

namespace bake {
namespace {

// The simplifier sees nothing but positions, so it is shown a caricature: swollen along the normals, which enlarges
// what is small and round, and with each bone pushed aside, which puts a kink wherever the skin has to bend.
// Both are shares of the surface's size.
constexpr float Swell = .012f;
constexpr float BonePush = .02f;

constexpr float NormalBlur = .8f;
constexpr std::size_t FewestTriangles = 8;

std::vector<Vec3> Caricature(const Surface& surface) {
    const float size = glm::length(surface.Extent().Size());
    std::map<std::array<float, 3>, Vec3> movedFrom;  // Vertices that share a place must go on sharing one.
    std::vector<Vec3> positions;
    for (const Surface::Vertex& vertex : surface.vertices) {
        Vec3 moved = vertex.position + vertex.normal * (Swell * size);
        for (int slot = 0; slot < 4; ++slot) {
            const Vec3 push = engine::RandomStream(vertex.skin.bones[slot]).OnUnitSphere();
            moved += push * (vertex.skin.weights[slot] * BonePush * size);
        }
        const Vec3& at = vertex.position;
        positions.push_back(movedFrom.try_emplace({at.x, at.y, at.z}, moved).first->second);
    }
    return positions;
}

std::vector<Surface::Triangle> Collapse(const Surface& surface, std::size_t count, float error) {
    if (surface.triangles.size() <= count) return surface.triangles;
    const std::vector<Vec3> positions = Caricature(surface);
    const float scale = meshopt_simplifyScale(&positions.front().x, positions.size(), sizeof(Vec3));
    std::vector<Surface::Triangle> kept(surface.triangles.size());
    const std::size_t corners =
        meshopt_simplify(kept.front().data(), surface.triangles.front().data(), surface.triangles.size() * 3,
                         &positions.front().x, positions.size(), sizeof(Vec3), count * 3, error / scale, 0, nullptr);
    kept.resize(corners / 3);
    return kept;
}

}  // namespace

void Simplify(Surface& surface, std::size_t count) {
    surface.triangles = Collapse(surface, count, glm::length(surface.Extent().Size()));
    surface.DropUnusedVertices();

    // A vertex now stands for a whole neighbourhood, and a normal from the bottom of a crease would streak across it.
    std::vector<Vec3> normals;
    for (const Surface::Vertex& vertex : surface.vertices) normals.push_back(vertex.normal);
    normals = Blur(surface, std::move(normals), NormalBlur);
    for (std::size_t vertex = 0; vertex < normals.size(); ++vertex)
        surface.vertices[vertex].normal = engine::Normalized(normals[vertex]);
}

std::vector<Surface::Triangle> Coarsen(const Surface& surface, float error) {
    return Collapse(surface, FewestTriangles, error);
}

}  // namespace bake
