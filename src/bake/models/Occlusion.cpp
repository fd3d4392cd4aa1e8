#include "bake/models/Occlusion.h"

#include "bake/models/surface/Blur.h"

namespace bake {
namespace {

constexpr float ReachShare = .075f, LongestReach = .7f;
constexpr std::array Probes{.3f, .6f, 1.f};
/// Distances that are only estimates make open surfaces seem this crowded.
constexpr float Slack = .08f;
constexpr Color Dusk = Color::Hex(0xC2B4D6);

bool Touch(const Bounds& a, const Bounds& b, float gap) {
    return glm::all(glm::lessThan(a.min - gap, b.max)) && glm::all(glm::lessThan(b.min - gap, a.max));
}

/// From 0 in the open to 1 where it is shut in.
float Crowding(const Surface::Vertex& vertex, std::span<const Body* const> near, float reach) {
    float crowding = 0.f;
    for (const float share : Probes) {
        const float height = share * reach;
        float room = height;
        for (const Body* body : near) room = std::min(room, body->Distance(vertex.position + vertex.normal * height));
        crowding += engine::Clamp01(1.f - room / height) / Probes.size();
    }
    return engine::InverseLerp(Slack, 1.f, crowding);
}

/// Darker, richer and a little towards violet, as light is that has bounced about in a fold.
Color Deepened(const Color& color) {
    const float brightest = std::max({color.r, color.g, color.b, 1e-3f});
    return color * Dusk * engine::Lerp(Color::White, color.Scaled(1.f / brightest).WithAlpha(1.f), .55f);
}

}  // namespace

void Occlude(Surface& surface, const Body& own, std::span<const Body> bodies, float modelSize) {
    const float reach = std::min(modelSize * ReachShare, LongestReach);
    const Bounds extent = own.Extent();
    std::vector<const Body*> near;
    for (const Body& body : bodies) {
        if ((&body != &own || body.sculpted) && body.occlusion > 0.f && Touch(body.Extent(), extent, 2.f * reach))
            near.push_back(&body);
    }

    std::vector<Vec3> depths;
    for (const Surface::Vertex& vertex : surface.vertices) depths.emplace_back(Crowding(vertex, near, reach));
    depths = Blur(surface, std::move(depths), 1.f);
    for (std::size_t index = 0; index < depths.size(); ++index) {
        Surface::Vertex& vertex = surface.vertices[index];
        vertex.color =
            engine::Lerp(vertex.color, Deepened(vertex.color), depths[index].x * own.occlusion * (1.f - vertex.glow));
    }
}

}  // namespace bake
