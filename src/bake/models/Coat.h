#pragma once

#include "bake/models/surface/Surface.h"

namespace bake {

/// The paint on a shape: one colour or a gradient, and how much it glows.
struct Coat {
    std::vector<Color> colors{Color::White};
    /// Where a gradient begins and ends in the model. Without them it runs along its shape.
    std::optional<std::pair<Vec3, Vec3>> span;
    /// What faces the sky turns this colour.
    std::optional<Color> top;
    float glow = 0.f;

    bool FollowsShape() const { return colors.size() > 1 && !span; }
    bool operator==(const Coat&) const = default;

    /// Covers the vertex by `cover`, from 0 to 1. `along` is how far along its shape it is.
    void Apply(Surface::Vertex& vertex, float along, float cover = 1.f) const {
        if (span) {
            const Vec3 way = span->second - span->first;
            along = engine::InverseLerp(0.f, glm::dot(way, way), glm::dot(vertex.position - span->first, way));
        }
        const float at = along * static_cast<float>(colors.size() - 1);
        const auto before = static_cast<std::size_t>(at);
        Color color =
            engine::Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], at - std::floor(at));
        if (top) color = engine::Lerp(color, *top, engine::SmoothStep(engine::InverseLerp(.2f, .95f, vertex.normal.y)));
        vertex.color = engine::Lerp(vertex.color, color, cover);
        vertex.glow = std::lerp(vertex.glow, glow, cover);
    }
};

}  // namespace bake
