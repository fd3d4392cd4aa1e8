/*
 * Paints by cutting: each region is sampled at the vertices, edges that cross its border are split
 * there, and whole triangles then take the coat. `coats` runs parallel to the surface's triangles,
 * so cuts go through Split, which keeps the two in step. A later coat replaces an earlier one, and
 * Finish separates the coats into vertices of their own.
 */
#include "bake/models/surface/Painter.h"

#include <unordered_map>

namespace bake {
namespace {

/// A vertex this close to a border lies on it.
constexpr float OnBorder = 5e-5f;
// Ten halvings narrow the crossing to 1/1024 of the edge.
constexpr int Bisections = 10;
constexpr int RefineRounds = 2;
constexpr int ProbesPerEdge = 16;

}  // namespace

// `coats` is sized from the member, so `surface` must stay declared before it.
Painter::Painter(Surface unpainted) : surface(std::move(unpainted)), coats(surface.triangles.size()) {}

std::vector<float> Painter::Sample(const DistanceField& region) const {
    std::vector<float> distances;
    for (const Surface::Vertex& vertex : surface.vertices) {
        const float distance = region(vertex.position);
        // An exact zero keeps Paint from cutting a sliver off beside a vertex that is already on
        // the border.
        distances.push_back(std::abs(distance) < OnBorder ? 0.f : distance);
    }
    return distances;
}

void Painter::Split(const Surface::EdgeSplit& where) {
    const std::vector<std::uint32_t> origins = surface.SplitEdges(where);
    // The first piece keeps its triangle's index and so its coat; pieces added at the end copy
    // theirs from the origin.
    for (std::size_t index = coats.size(); index < origins.size(); ++index) coats.push_back(coats[origins[index]]);
}

void Painter::Refine(const DistanceField& region) {
    for (int round = 0; round < RefineRounds; ++round) {
        // Sampled afresh each round, as the last one added vertices.
        const std::vector<float> distances = Sample(region);
        Split([&](std::uint32_t from, std::uint32_t to) {
            std::optional<float> deepestAt;
            // Edges with an end inside or on the border are left to Paint.
            if (distances[from] <= 0.f || distances[to] <= 0.f) return deepestAt;
            float deepest = -OnBorder;
            for (int probe = 1; probe < ProbesPerEdge; ++probe) {
                const float share = static_cast<float>(probe) / ProbesPerEdge;
                const float depth =
                    region(glm::mix(surface.vertices[from].position, surface.vertices[to].position, share));
                if (depth < deepest) std::tie(deepest, deepestAt) = std::pair(depth, share);
            }
            return deepestAt;
        });
    }
}

void Painter::Paint(const DistanceField& region, std::size_t coat) {
    std::vector<float> distances = Sample(region);
    Split([&](std::uint32_t from, std::uint32_t to) -> std::optional<float> {
        if (distances[from] * distances[to] >= 0.f) return std::nullopt;
        float inside = distances[from] < 0.f ? 0.f : 1.f, outside = 1.f - inside;
        for (int step = 0; step < Bisections; ++step) {
            const float share = (inside + outside) / 2.f;
            const Vec3 point = glm::mix(surface.vertices[from].position, surface.vertices[to].position, share);
            (region(point) < 0.f ? inside : outside) = share;
        }
        return (inside + outside) / 2.f;
    });

    // The new vertices lie on the border, hence zero.
    distances.resize(surface.vertices.size(), 0.f);
    for (std::size_t index = 0; index < coats.size(); ++index) {
        float side = 0.f;
        Vec3 middle{};
        for (const std::uint32_t corner : surface.triangles[index]) {
            side += distances[corner];
            middle += surface.vertices[corner].position / 3.f;
        }
        // After the cuts no triangle has corners on both sides, so the sum has the sign of its
        // side: -.2, 0, 0 is inside. With all three on the border, the middle decides.
        if ((side != 0.f ? side : region(middle)) < 0.f) coats[index] = coat;
    }
}

Surface Painter::Finish(const std::function<void(Surface::Vertex&, std::size_t coat)>& finish) const {
    Surface painted;
    std::unordered_map<std::uint64_t, std::uint32_t> copies;
    for (std::size_t index = 0; index < coats.size(); ++index) {
        Surface::Triangle triangle = surface.triangles[index];
        for (std::uint32_t& corner : triangle) {
            // The coat fills the upper 32 bits and the corner the lower, so a vertex between two
            // coats gets one copy for each.
            const auto [copy, isNew] = copies.try_emplace(std::uint64_t{coats[index]} << 32 | corner);
            if (isNew) {
                copy->second = painted.Add(surface.vertices[corner]);
                finish(painted.vertices.back(), coats[index]);
            }
            corner = copy->second;
        }
        painted.triangles.push_back(triangle);
    }
    return painted;
}

}  // namespace bake
