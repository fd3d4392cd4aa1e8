/*
 * Trims a mesh to a share of its box by cutting triangles along straight lines. The linear fills
 * need one cut across the box. The radial ones cut along a hand that turns about the centre, and
 * soften that edge with a strip that fades out.
 */
#include "engine/ui/graphics/Fill.h"

#include <utility>

namespace engine {
namespace {

using Vertex = Triangles::Vertex;

constexpr float FeatherWidth = 1.8f;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), a.extra};
}

/// Keeps what lies on the side of a line that `inwards` points to.
Triangles Cut(const Triangles& whole, Vec2 onLine, Vec2 inwards) {
    const auto depthOf = [&](const Vertex& vertex) { return glm::dot(Vec2(vertex.position) - onLine, inwards); };
    Triangles kept;
    for (std::size_t triangle = 0; triangle < whole.indices.size(); triangle += 3) {
        const auto first = static_cast<std::uint32_t>(kept.vertices.size());
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = whole.vertices[whole.indices[triangle + corner]];
            const Vertex& to = whole.vertices[whole.indices[triangle + (corner + 1) % 3]];
            const float fromDepth = depthOf(from), toDepth = depthOf(to);
            if (fromDepth >= 0.f) kept.vertices.push_back(from);
            // The depths give the crossing point: from 3 to -1 it lies 3 / 4 of the way. A corner
            // right on the line counts as kept and adds no second point.
            if (fromDepth * toDepth < 0.f)
                kept.vertices.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        // One cut leaves up to four corners, joined as a fan from the first; fewer than three make
        // no triangle.
        for (std::uint32_t i = first + 2; i < kept.vertices.size(); ++i) {
            kept.indices.insert(kept.indices.end(), {first, i - 1, i});
        }
    }
    return kept;
}

/// Cuts along a clock's hand, and leaves a fading strip beyond it to smooth the slanted edge.
Triangles CutSoftly(const Triangles& whole, Vec2 center, Vec2 hand, Vec2 inwards) {
    Triangles kept = Cut(Cut(Cut(whole, center, -inwards), center - inwards * FeatherWidth, inwards), center, hand);
    // Alpha is whole at the hand and falls to nothing at `FeatherWidth` beyond it, so halfway
    // across the strip it is .5.
    for (Vertex& vertex : kept.vertices)
        vertex.color.a *= 1.f + glm::dot(Vec2(vertex.position) - center, inwards) / FeatherWidth;
    kept.Append(Cut(whole, center, inwards));
    return kept;
}

/// `side` is 1 for a turn that goes right first, and -1 for one that goes left.
Triangles Swept(const Triangles& whole, Vec2 center, float side, float amount) {
    const float angle = amount * Tau;
    const Vec2 hand(std::sin(angle) * side, std::cos(angle));
    const Vec2 behindHand(-std::cos(angle) * side, std::sin(angle));
    Triangles firstHalf = Cut(whole, center, {side, 0.f});
    // One straight cut can keep at most half a turn, so a larger amount takes the first half whole
    // and cuts only the second.
    if (amount <= .5f) return CutSoftly(firstHalf, center, hand, behindHand);
    firstHalf.Append(CutSoftly(Cut(whole, center, {-side, 0.f}), center, hand, behindHand));
    return firstHalf;
}

}  // namespace

Triangles Filled(const Triangles& whole, const Rect& box, Fill fill, float amount) {
    if (fill >= Fill::Clockwise) return Swept(whole, box.Center(), fill == Fill::Clockwise ? 1.f : -1.f, amount);
    // In the order of `Fill`, whose radial values come last and have left already.
    static constexpr std::array<Vec2, 4> Headings{{{1.f, 0.f}, {-1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}}};
    const Vec2 heading = Headings[std::to_underlying(fill)];
    // `FromLeft` at .25 puts the line a quarter of the width left of the centre, and keeps what is
    // left of it.
    return Cut(whole, box.Center() + heading * box.Size() * (amount - .5f), -heading);
}

}  // namespace engine
